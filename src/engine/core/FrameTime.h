// Comparing frame times. Frame n's time is n * dt in double; a wait, a delayed call, an animation event
// or a particle's end is due in the first frame whose time reaches it, within one tolerance everywhere,
// so that a sum of frame times that lands a hair short of a due time still counts as there.
#pragma once

namespace frame_time {
constexpr double kTolerance = 1e-9; ///< seconds
} // namespace frame_time

/// True once `now` has reached `due` (>=, within the tolerance).
constexpr bool timeReached(double now, double due) { return now >= due - frame_time::kTolerance; }

/// The decimal value a float was written as (0.3f -> 0.3), so that waits of 0.3 s land on the frame
/// whose time is 0.3 s rather than one later because of the float's binary rounding.
double exactSeconds(float value);
