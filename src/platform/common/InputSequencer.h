// Turns a backend's pointer, back-key, key and pad events into frames of input, the same in every
// backend. The
// mouse's left button or the first finger on the screen is the primary pointer (other fingers are
// ignored until it lifts). A press and a release never fall in the same frame, and neither do two back
// presses: the frame ends before the event that would be its second, and that event and all after it
// wait, in order, for the next frame, so each is seen at its own position. A key or pad button going
// down or up has a frame of its own too (a press stands for a touch, and its release must come later).
#pragma once

#include "engine/Input.h"

#include <cstdint>
#include <deque>
#include <functional>

class InputSequencer {
  public:
    enum class Kind { Down, Up, Move };

    /// The mouse's left button going down or up, or the mouse moving; `point` in the backend's window
    /// units (mapped to screen points when its frame is taken).
    void mouse(Kind kind, Vec2 point);
    /// A finger touching, lifting (or being cancelled) or moving.
    void finger(Kind kind, std::int64_t id, Vec2 point);
    /// The back key (Escape, a phone's or browser's back button).
    void back();
    /// A key or pad button going down or up.
    void key(KeyInput input);

    /// The next frame of input, from what came since the last frame and what waited from it;
    /// `toScreen` maps window points to screen points.
    void take(const std::function<Vec2(Vec2)>& toScreen, InputFrame& frame);
    /// Whether events wait for a later frame.
    bool waiting() const { return !queue_.empty(); }

  private:
    struct Event {
        bool back = false; ///< the back key; else a key (if any) or a pointer event of `kind`
        KeyInput key;
        Kind kind = Kind::Move;
        Vec2 point{0.0f};
    };

    std::deque<Event> queue_;
    bool held_ = false;
    Vec2 pointer_{0.0f};
    bool fingerDown_ = false;
    std::int64_t finger_ = 0;
};
