// When the engine next has scheduled work: lets a window at rest sleep through frames that would only
// step and find nothing to do.
#include "engine/Engine.h"

#include <algorithm>

long long Engine::framesUntilDue(long long limit) const {
    if (requestedScene_ || firstSceneHeld_ || destroyPending_ || !awaitingAwake_.empty()) return 0;
    for (const Component* component : awaitingStart_)
        if (!component->destroyed_ && component->awoken_ && component->isActiveAndEnabled()) return 0;
    const long long next = scheduler_.nextDueFrame(frame_, frame_ + limit, config_.frameSeconds);
    return std::max(0LL, next - frame_);
}
