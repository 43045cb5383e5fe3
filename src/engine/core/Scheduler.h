// What runs later on a component's behalf: routines, delayed calls and the frame hooks of engine systems
// (UI input, animation, particles). Everything here belongs to a component and goes with it (forget).
//
// In a frame the engine runs, in this order: the input hooks (step 1), then after the updates the
// delayed calls that are due and the routines whose wait is over, each in the order they were made
// (step 4), then the animate hooks (step 5). A routine waiting `seconds(s)` from frame f is due in the
// first later frame whose time reaches time(f) + s; a delayed call likewise, never in its own frame.
#pragma once

#include "engine/core/Routine.h"

#include <functional>
#include <vector>

class Component;
class Engine;

enum class FramePhase { Input, Animate };

class Scheduler {
public:
    explicit Scheduler(Engine& engine) : engine_(engine) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs `routine` at once up to its first wait, then whenever its wait is over.
    void startRoutine(Component& owner, Routine routine);
    void scheduleCall(Component& owner, std::function<void()> call, float delaySeconds);
    void addHook(FramePhase phase, Component* owner, std::function<void()> hook);

    void runHooks(FramePhase phase);
    void runDelayedCalls();
    void runRoutines();

    /// Drops everything of `component`: its routines end, its calls and hooks never run.
    void forget(const Component* component);

private:
    struct RoutineEntry {
        Component* owner;
        Routine::Handle handle;
    };
    struct DelayedCall {
        Component* owner;
        std::function<void()> call;
        long long madeInFrame;
        double due;
    };
    struct Hook {
        FramePhase phase;
        Component* owner;
        std::function<void()> run;
    };

    void resume(RoutineEntry& entry);

    Engine& engine_;
    std::vector<RoutineEntry> routines_;
    std::vector<DelayedCall> delayedCalls_;
    std::vector<Hook> hooks_;
};
