/*
 * Runs a chain of nested routines from one loop: the awaiters only write to the root's promise,
 * and resumeChain reads it to pick the next link. A child starting or ending sets innermost and
 * handOver; a timed wait fills in `wait` and leaves handOver false, which ends the loop.
 */
#include "engine/core/Routine.h"

#include "engine/Engine.h"
#include "engine/core/FrameTime.h"

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    // A root has no parent, so handOver stays false and resumeChain stops.
    if (promise.parent) {
        promise.root->innermost = promise.parent;
        promise.root->handOver = true;
    }
}

void Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& child_promise = child.promise();
    child_promise.parent = parent;
    // Handing the root down lets a routine at any depth write to the same promise.
    child_promise.root = parent.promise().root;
    child_promise.root->innermost = child;
    child_promise.root->handOver = true;
}

void resumeChain(Routine::Handle root) {
    Routine::promise_type& promise = root.promise();
    do {
        // Cleared first, so that only the coming suspension can ask for another turn.
        promise.handOver = false;
        promise.innermost.resume();
    } while (promise.handOver && !root.done());
}

void Routine::ChildAwaiter::await_resume() {
    // An exception climbs one link at a time, surfacing at the parent's co_await.
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

void NextFrameAwaiter::await_suspend(Routine::Handle handle) const noexcept {
    Routine::promise_type* root = handle.promise().root;
    root->wait.frame = root->engine->frame() + 1;
    root->wait.time = 0.0;
}

void SecondsAwaiter::await_suspend(Routine::Handle handle) const noexcept {
    Routine::promise_type* root = handle.promise().root;
    root->wait.frame = root->engine->frame() + 1;
    root->wait.time = root->engine->time() + exactSeconds(duration);
}
