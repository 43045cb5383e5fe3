// What the player did in one frame. Screen points are in the 800 x 1280 design frame, origin at the
// bottom-left corner, y up (whatever the window's size).
#pragma once

#include "engine/core/Math.h"

#include <cstdint>

/// The keys the game answers (a keyboard's; a phone's back button comes as the back key).
enum class Key : std::uint8_t { None, Up, Down, Left, Right, Tab, Enter, Space, Escape, Backspace };

/// A game pad's buttons, by their place on a standard pad (the left stick comes as the D-pad).
enum class PadButton : std::uint8_t {
    None, A, B, Start, Back, LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight
};

/// One key or pad button going down or up; at most one a frame.
struct KeyInput {
    Key key = Key::None;
    PadButton pad = PadButton::None;
    bool down = false;  ///< went down (else came up)
    bool shift = false; ///< Shift was held (Shift+Tab goes back)
    bool any() const { return key != Key::None || pad != PadButton::None; }
};

struct InputFrame {
    bool pointerDown = false; ///< the primary pointer went down this frame
    bool pointerUp = false;   ///< the primary pointer was released this frame
    bool pointerHeld = false; ///< the pointer is down at the end of this frame
    Vec2 pointer{0.0f};       ///< pointer position, screen points
    bool backDown = false;    ///< the back key (Escape, Android back) went down this frame
    KeyInput key;             ///< a key or pad button that went down or up this frame
};
