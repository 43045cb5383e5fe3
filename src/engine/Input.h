// What the player did in one frame. Screen points are in the 800 x 1280 design frame, origin at the
// bottom-left corner, y up (whatever the window's size).
#pragma once

#include "engine/core/Math.h"

struct InputFrame {
    bool pointerDown = false; ///< the primary pointer went down this frame
    bool pointerUp = false;   ///< the primary pointer was released this frame
    bool pointerHeld = false; ///< the pointer is down at the end of this frame
    Vec2 pointer{0.0f};       ///< pointer position, screen points
    bool backDown = false;    ///< the back key (Escape, Android back) went down this frame
};
