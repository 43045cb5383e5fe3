// The game's buttons all answer a press the same way: a Button whose press and release drive the
// buttonScale feedback (a little smaller while held, back to full size when let go).
#pragma once

class Button;
class SceneObject;

/// Adds the press feedback and a Button to `object`; the caller binds the button's onClick.
Button& addPressableButton(SceneObject& object);
