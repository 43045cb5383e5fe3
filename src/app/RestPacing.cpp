#include "app/RestPacing.h"

#include <algorithm>
#include <cmath>

int RestPacing::longestSleepFrames(double frameSeconds) const {
    if (!(frameSeconds > 0.0)) return 1;
    return std::max(1, static_cast<int>(std::floor(longestSleepSeconds / frameSeconds + 1e-9)));
}

int RestPacing::framesToSleep(const RestSigns& signs, double frameSeconds) const {
    if (!(frameSeconds > 0.0) || !signs.inputQuiet || !signs.windowIdle) return 1;
    if (static_cast<double>(signs.framesSinceDrawn) * frameSeconds < restAfterSeconds - 1e-9) return 1;
    // The frame with work due is the one the window wakes for, so it runs at its own time.
    long long frames = std::min<long long>(longestSleepFrames(frameSeconds), signs.framesUntilDue + 1);
    return static_cast<int>(std::max(1LL, frames));
}
