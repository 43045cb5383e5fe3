#include "platform/sdl/FrameSlots.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kStallFrames = 4.0; ///< further behind than this, the frames count from now
} // namespace

double FrameSlots::next(double frameSeconds, double now) {
    if (!paced_ || now > due_ + kStallFrames * frameSeconds) {
        paced_ = true;
        due_ = now;
    }
    due_ += frameSeconds;
    return due_;
}

int FrameSlots::fellDue(double next, double frameSeconds, double now, int most) {
    int due = 1;
    if (now > next) due += static_cast<int>(std::floor((now - next) / frameSeconds + 1e-6));
    due = std::min(due, most);
    due_ = next + (due - 1) * frameSeconds; // the start of the last of them
    return due;
}
