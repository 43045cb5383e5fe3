// Reads the page's input into frames, through emscripten's html5.h: the first finger on the canvas or
// the mouse's left button is the primary pointer, Escape and the browser's back button are the back key.
// Touches are kept from the page (no scrolling, zooming or emulated mouse events). A press and a
// release never fall in the same frame: what follows a press or release waits for the next frame, so
// each is seen at its own position.
#pragma once

#include "engine/Input.h"
#include "platform/common/Letterbox.h"

#include <deque>

class WebInput {
  public:
    /// Listens to the canvas (selector "#game") and the window.
    void attach();
    /// One frame of input; `box` places the canvas's pixels, `pixelsPerPoint` turns CSS pixels into them.
    void read(const Letterbox& box, float pixelsPerPoint, InputFrame& input);

    struct Event {
        enum class Kind { Down, Up, Move, Back } kind;
        Vec2 point{0.0f}; ///< CSS pixels from the canvas's top-left
    };
    void push(Event event) { queue_.push_back(event); }
    // The state of touches, read by the callbacks.
    bool fingerDown = false;
    int finger = 0;

  private:
    std::deque<Event> queue_;
    bool held_ = false;
    Vec2 pointer_{0.0f};
};
