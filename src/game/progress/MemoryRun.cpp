/*
 * A flag set by each step and cleared by either ending decides whether leaving still writes a
 * round; ended writes one regardless, even for a run without a step.
 */
#include "game/progress/MemoryRun.h"

#include "game/progress/Progress.h"

namespace progress {

void MemoryRun::stepReached(Engine& engine, int step) {
    progress::stepReached(engine, game_, step);
    step_ = step;
    stepped_ = true;
}

void MemoryRun::ended(Engine& engine, int step) {
    roundFinished(engine, game_, step);
    stepped_ = false;
}

void MemoryRun::left(Engine& engine) {
    if (!stepped_) return;
    stepped_ = false;
    Finished finished;
    finished.game = game_;
    finished.result = step_;
    finished.left = true;
    roundFinished(engine, finished);
}

} // namespace progress
