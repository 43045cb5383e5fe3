// Timed routines: C++20 coroutines that a component starts and that end with that component.
//
//   Routine Door::open() {
//       co_await seconds(0.5f);   // resumes in the first frame whose time is 0.5 s later or more
//       co_await nextFrame();     // resumes in the next frame
//       co_await other();       // runs another routine inline and continues when it ends
//   }
//   startRoutine(open());       // runs at once up to the first wait
//
// A chain of awaited routines is resumed by the engine one link at a time (resumeChain): a child that
// starts or ends suspends with `handOver` set, and the engine resumes the next link at once. So no
// awaiter returns a coroutine handle, and WebAssembly builds need no tail calls.
//
// Parameters of a routine are taken by value: the frame outlives the caller's arguments.
#pragma once

#include "engine/core/Coroutine.h"

#include <exception>
#include <utility>

class Engine;

/// When a suspended routine may go on: not before frame `frame`, and not before time `time` (seconds).
struct RoutineWait {
    long long frame = 0;
    double time = 0.0;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        promise_type* root = this;         ///< the outermost routine of a chain of awaited routines
        coro::coroutine_handle<> parent;   ///< the routine awaiting this one, if any
        coro::coroutine_handle<> innermost; ///< on the root: the handle to resume next
        /// On the root: the chain suspended only to hand over to `innermost` (a child starting, or a
        /// child ending and its parent going on); the engine resumes it again at once.
        bool handOver = false;
        Engine* engine = nullptr;          ///< on the root: the engine that schedules the chain
        RoutineWait wait;                  ///< on the root: when the chain may resume
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Awaiting a routine runs it inside the awaiting one, on the same component.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        void await_suspend(Handle parent) noexcept;
        void await_resume();
    };
    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{handle_}; }

    /// Gives up ownership of the coroutine frame (to the scheduler).
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// Awaiter that resumes the routine in the next frame.
struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

/// Awaiter that resumes the routine once `duration` seconds of frame time have passed (and never in the
/// frame in which it was suspended).
struct SecondsAwaiter {
    float duration;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

/// Runs a chain from its innermost routine until it waits or its root ends.
void resumeChain(Routine::Handle root);

inline NextFrameAwaiter nextFrame() { return {}; }
inline SecondsAwaiter seconds(float duration) { return {duration}; }
