// The frames' slots of a window that keeps real time: when the next frame starts, and how many frames
// fell due while the window slept through several. Times are seconds on one steady clock.
#pragma once

class FrameSlots {
  public:
    /// Moves on by a frame and returns when the next one starts. The first frame, and one far behind
    /// (a stall), count from `now` rather than catch up in a burst.
    double next(double frameSeconds, double now);
    /// After a rest that woke at `now`, begun with `next` returned for its first frame: how many frames
    /// fell due by then (at least 1, at most `most`); the slots go on from the last of them.
    int fellDue(double next, double frameSeconds, double now, int most);

  private:
    bool paced_ = false;
    double due_ = 0.0; ///< when the current frame's slot ends
};
