// The game's buttons all answer a press the same way: a Button whose press and release drive the
// PressFeedback feedback (a little smaller while held, back to full size when let go).
#pragma once

class Button;
class SceneObject;

/// The least width and height, in design pixels, over which a control takes presses: 48 CSS px on a
/// 390-px-wide phone, which shows the 800-px design frame at 390/800, rounded up. Art may be smaller.
constexpr float kThumbPixels = 100.0f;

/// Adds the press feedback and a Button, taking presses over at least kThumbPixels each way, to
/// `object`; the caller binds the button's onClick.
Button& addPressableButton(SceneObject& object);
