// What automation needs of a screen-space control (a button, a slider): where it is, and for sliders
// a way to be set as a drag by the player would.
#pragma once

#include "engine/core/Math.h"

class ScreenControl {
public:
    virtual ~ScreenControl() = default;
    /// The centre of the control's rectangle, in canvas pixels from the top-left corner (y down).
    virtual Vec2 canvasCentre() const = 0;
    /// Sets the value as a drag along the control would, calling its bound operation; false if the
    /// control takes no value.
    virtual bool slideTo(float /*value*/) { return false; }
};
