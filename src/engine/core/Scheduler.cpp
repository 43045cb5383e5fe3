/*
 * Keeps three lists of pending work, each entry tied to the component it runs for, and works
 * through them when the engine asks. Each run method reads the list's length first, so that
 * entries appended by a callback are left for a later pass. A null owner marks a routine or
 * delayed call as spent; such entries are erased once a pass has ended.
 */
#include "engine/core/Scheduler.h"

#include "engine/Engine.h"
#include "engine/core/FrameTime.h"

void Scheduler::startRoutine(Component& owner, Routine routine) {
    // From here the scheduler holds the handle and has to destroy it, in resume when the routine
    // ends or in forget.
    Routine::Handle handle = routine.release();
    if (!handle) return;
    Routine::promise_type& promise = handle.promise();
    // The chain begins with this routine alone, so it is both its own root and the innermost one.
    promise.root = &promise;
    promise.engine = &engine_;
    promise.innermost = handle;
    // Listed before its first run, so that resume finds and clears the entry of a routine that
    // ends without waiting.
    routines_.push_back({&owner, handle});
    RoutineEntry entry = routines_.back();
    resume(entry);
}

void Scheduler::scheduleCall(Component& owner, std::function<void()> call, float delaySeconds) {
    delayedCalls_.push_back(
        {&owner, std::move(call), engine_.frame(), engine_.time() + exactSeconds(delaySeconds)});
}

void Scheduler::addHook(FramePhase phase, Component* owner, std::function<void()> hook) {
    hooks_.push_back({phase, owner, std::move(hook)});
}

void Scheduler::runHooks(FramePhase phase) {
    const std::size_t count = hooks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].owner) continue;
        Component* owner = hooks_[i].owner;
        std::function<void()> run = hooks_[i].run; // the list may grow while it runs
        engine_.guarded(owner, "frame hook", run);
    }
}

void Scheduler::runDelayedCalls() {
    const std::size_t count = delayedCalls_.size();
    const long long frame = engine_.frame();
    const double now = engine_.time();
    for (std::size_t i = 0; i < count; ++i) {
        DelayedCall& entry = delayedCalls_[i];
        // A call made in frame 10 with no delay is passed over in frame 10 (10 >= 10) and can run
        // from frame 11 on.
        if (!entry.owner || entry.madeInFrame >= frame || !timeReached(now, entry.due)) continue;
        // Owner and call are taken out first, because the call may schedule another and reallocate
        // the list, leaving `entry` dangling.
        Component* owner = entry.owner;
        std::function<void()> call = std::move(entry.call);
        entry.owner = nullptr;
        engine_.guarded(owner, "delayed call", call);
    }
    std::erase_if(delayedCalls_, [](const DelayedCall& entry) { return entry.owner == nullptr; });
}

void Scheduler::runRoutines() {
    const std::size_t count = routines_.size();
    const long long frame = engine_.frame();
    const double now = engine_.time();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = routines_[i];
        if (!entry.owner) continue;
        const RoutineWait& wait = entry.handle.promise().wait;
        if (wait.frame > frame || !timeReached(now, wait.time)) continue;
        resume(entry);
    }
    std::erase_if(routines_, [](const RoutineEntry& entry) { return entry.owner == nullptr; });
}

void Scheduler::resume(RoutineEntry& entry) {
    // The entry may move while the routine runs (it can start other routines): work on copies.
    Routine::Handle root = entry.handle;
    Component* owner = entry.owner;
    resumeChain(root);
    if (!root.done()) return;
    if (std::exception_ptr error = root.promise().error) {
        engine_.guarded(owner, "routine", [error] { std::rethrow_exception(error); });
    }
    // Searched by handle, since positions may have shifted during the run. Clearing the owner
    // before destroying the handle keeps forget from destroying it a second time.
    for (auto& each : routines_)
        if (each.handle == root) each.owner = nullptr;
    root.destroy();
}

void Scheduler::forget(const Component* component) {
    for (auto& entry : routines_)
        if (entry.owner == component) {
            entry.owner = nullptr;
            entry.handle.destroy();
        }
    std::erase_if(routines_, [](const RoutineEntry& entry) { return entry.owner == nullptr; });
    // Calls are only marked, not erased, so the indexes of a runDelayedCalls pass in progress stay
    // valid.
    for (auto& call : delayedCalls_)
        if (call.owner == component) call.owner = nullptr;
    std::erase_if(hooks_, [component](const Hook& hook) { return hook.owner == component; });
}
