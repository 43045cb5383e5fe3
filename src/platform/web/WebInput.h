// Reads the page's input into frames, through emscripten's html5.h: the first finger on the canvas or
// the mouse's left button is the primary pointer, Escape and the browser's back button are the back key,
// the arrows, Tab, Enter, Space and Backspace are the game's keys, and the Gamepad API's pads (polled each
// frame) give their buttons, the left stick as the D-pad.
// Touches are kept from the page (no scrolling, zooming or emulated mouse events). The input sequencer
// (platform/common) makes the frames.
#pragma once

#include "engine/Input.h"
#include "platform/common/InputSequencer.h"
#include "platform/common/Letterbox.h"

class WebInput {
  public:
    /// Listens to the canvas (selector "#game") and the window.
    void attach();
    /// One frame of input; `box` places the canvas's pixels, `pixelsPerPoint` turns CSS pixels into them.
    void read(const Letterbox& box, float pixelsPerPoint, InputFrame& input);

    /// Where the page's callbacks put their events (points in CSS pixels from the canvas's top-left).
    InputSequencer& events() { return events_; }

  private:
    InputSequencer events_;
};
