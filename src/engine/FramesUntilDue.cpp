// When the engine next has scheduled work: lets a window at rest sleep through frames that would only
// step and find nothing to do.
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kTimeTolerance = 1e-9; // as the frame's own comparisons

/// The first frame numbered `notBefore` or later whose time reaches `due`, with the frame's own test
/// (time = n x dt, compared with the same tolerance).
long long firstFrameAt(double due, long long notBefore, double frameSeconds) {
    const double reach = due - kTimeTolerance;
    double estimate = std::ceil(reach / frameSeconds);
    if (!(estimate < 1e15)) return std::numeric_limits<long long>::max(); // never, as far as a run goes
    long long n = std::max(notBefore, static_cast<long long>(estimate));
    while (n > notBefore && static_cast<double>(n - 1) * frameSeconds >= reach)
        --n;
    while (static_cast<double>(n) * frameSeconds < reach)
        ++n;
    return n;
}
} // namespace

long long Engine::framesUntilDue(long long limit) const {
    if (requestedScene_ || destroyPending_ || !awaitingAwake_.empty()) return 0;
    for (const Component* component : awaitingStart_)
        if (!component->destroyed_ && component->awoken_ && component->isActiveAndEnabled()) return 0;
    long long next = frame_ + limit; // the frame past the quiet stretch
    for (const DelayedCall& call : delayedCalls_)
        if (call.owner)
            next = std::min(
                next, firstFrameAt(call.due, std::max(frame_, call.madeInFrame + 1), config_.frameSeconds));
    for (const RoutineEntry& entry : routines_) {
        if (!entry.owner) continue;
        const RoutineWait& wait = entry.handle.promise().wait;
        next = std::min(next, firstFrameAt(wait.time, std::max(frame_, wait.frame), config_.frameSeconds));
    }
    return std::max(0LL, next - frame_);
}
