// The engine's time rules: when routines and delayed calls resume, in which order, and what ends them.
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

/// Records the frame at which each step of its routines ran.
class Probe final : public Component {
public:
    // Kept in the order the steps ran, so comparing the whole vector checks order and frame
    // together.
    std::vector<std::pair<std::string, long long>> marks;
    // Lets each test supply its own start body. It may stay empty, as on the runner that another
    // probe drives, so `start` checks it first.
    std::function<void(Probe&)> onStart;

    void start() override {
        if (onStart) onStart(*this);
    }
    void mark(const std::string& what) { marks.emplace_back(what, engine().frame()); }
    // Gives the first mark of that name, or -1, which no real frame equals, so a step that never
    // ran fails the comparison.
    long long frameOf(const std::string& what) const {
        for (const auto& [name, frame] : marks)
            if (name == what) return frame;
        return -1;
    }

    // The label is taken by value because the routine outlives the call that made it. A reference
    // would point at a temporary string that is gone by the time the wait ends.
    Routine waitSeconds(float s, std::string label) {
        mark(label + " begin");
        co_await seconds(s);
        mark(label);
    }
    Routine everyFrame(std::string label, int times) {
        // The mark comes before the wait, so `times` marks fall on consecutive frames beginning
        // with the one it starts in: 3 gives frames 0, 1 and 2.
        for (int i = 0; i < times; ++i) {
            mark(label);
            co_await nextFrame();
        }
    }
    /// Counts its steps in `steps`, which outlives the component, one a frame until it is ended.
    Routine countFrames(int& steps) {
        for (;;) {
            ++steps;
            co_await nextFrame();
        }
    }
    Routine inner() {
        mark("inner begin");
        co_await seconds(0.1f);
        mark("inner end");
    }
    Routine outer() {
        mark("outer begin");
        co_await inner();
        mark("outer end");
    }
    // Ends without ever waiting. The reference is to a local of `many`, which stays alive in that
    // routine's own frame while it awaits this one.
    Routine counted(int& count) {
        ++count;
        co_return;
    }
    Routine depth(int levels) {
        // The recursion comes before the wait, so the deepest level waits first and each caller
        // adds a frame of its own once its child has ended.
        if (levels > 0) co_await depth(levels - 1);
        co_await nextFrame();
        mark("level " + std::to_string(levels));
    }
    /// Awaits many routines that end at once, then a chain that waits at its deepest level.
    Routine many(int count) {
        int ran = 0;
        for (int i = 0; i < count; ++i)
            co_await counted(ran);
        mark("children " + std::to_string(ran));
        co_await depth(3);
        mark("chain done");
    }
    Routine throwing() {
        // The wait puts the throw in a later frame, when the engine resumes the routine, not
        // inside the `startRoutine` call.
        co_await nextFrame();
        throw std::runtime_error("broken step");
    }
};

Probe& addProbe(Engine& engine, const std::string& name = "probe") {
    return engine.createObject(name).addComponent<Probe>();
}

} // namespace

TEST(Time, SecondsResumeOnTheFirstFrameWhoseTimeHasPassed) {
    struct Case {
        float seconds;
        long long frame;
    };
    // Frames are a sixtieth of a second, so 0.5 s is 30 frames. 0.01 s is less than one frame and
    // resumes on frame 1; 0.02 s is more than one and needs frame 2. A wait of 0 still gives up
    // the current frame.
    for (Case c : {Case{0.5f, 30}, Case{3.0f, 180}, Case{0.3f, 18}, Case{0.0f, 1},
                   Case{0.01f, 1}, Case{0.02f, 2}}) {
        Probe* probe = nullptr;
        SceneFixture fixture([&](Engine& engine) {
            probe = &addProbe(engine);
            probe->onStart = [c](Probe& p) { p.startRoutine(p.waitSeconds(c.seconds, "done")); };
        });
        fixture.frames(200);
        EXPECT_EQ(probe->frameOf("done begin"), 0) << c.seconds;
        EXPECT_EQ(probe->frameOf("done"), c.frame) << c.seconds;
    }
}

TEST(Time, RoutinesOfOneComponentRunInStartOrderEveryFrame) {
    Probe* probe = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        probe = &addProbe(engine);
        probe->onStart = [](Probe& p) {
            p.startRoutine(p.everyFrame("a", 3));
            p.startRoutine(p.everyFrame("b", 3));
        };
    });
    fixture.frames(5);
    // Both routines first step within `start` at frame 0, and the interleaving a, b repeats on
    // each later frame. The two frames left over show that nothing runs past the third step.
    std::vector<std::pair<std::string, long long>> expected{{"a", 0}, {"b", 0}, {"a", 1}, {"b", 1}, {"a", 2}, {"b", 2}};
    EXPECT_EQ(probe->marks, expected);
}

TEST(Time, AwaitedRoutineRunsInlineAndTheCallerGoesOnWhenItEnds) {
    Probe* probe = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        probe = &addProbe(engine);
        probe->onStart = [](Probe& p) { p.startRoutine(p.outer()); };
    });
    fixture.frames(10);
    // 0.1 s is 6 frames. The caller's last mark shares frame 6 with the child's, so returning from
    // an awaited routine costs no extra frame.
    std::vector<std::pair<std::string, long long>> expected{
        {"outer begin", 0}, {"inner begin", 0}, {"inner end", 6}, {"outer end", 6}};
    EXPECT_EQ(probe->marks, expected);
}

// Awaited routines hand over through the engine's resume loop, not through the stack, so a routine may
// await any number of routines that end at once, and a chain resumes at its deepest wait.
TEST(Time, ManyAwaitedRoutinesAndDeepChainsResumeInOrder) {
    Probe* probe = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        probe = &addProbe(engine);
        // The count is large enough that nesting a stack frame for each awaited child would risk
        // running out of stack.
        probe->onStart = [](Probe& p) { p.startRoutine(p.many(200000)); };
    });
    fixture.frames(8);
    // All the children finish within frame 0. Level 0 then wakes at frame 1 and each level above
    // one frame later, while `many` itself goes on in the same frame as level 3.
    std::vector<std::pair<std::string, long long>> expected{{"children 200000", 0}, {"level 0", 1}, {"level 1", 2},
                                                            {"level 2", 3},         {"level 3", 4}, {"chain done", 4}};
    EXPECT_EQ(probe->marks, expected);
}

TEST(Time, RoutineEndsWithTheComponentItRunsOnNotWithItsStarter) {
    Probe* starter = nullptr;
    Probe* runner = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        starter = &addProbe(engine, "starter");
        runner = &addProbe(engine, "runner");
        // The starter only makes the call; the routine belongs to the runner, because
        // `startRoutine` is called on it.
        starter->onStart = [&runner](Probe&) { runner->startRoutine(runner->everyFrame("tick", 100)); };
    });
    fixture.frames(3);
    starter->object().destroy();
    fixture.frames(2);
    // Five frames have run, 0 to 4, with one mark in each, two of them after the starter was told
    // to go.
    EXPECT_EQ(runner->marks.size(), 5u) << "the starter's end does not stop the runner's routine";
    // The runner's own marks go with it; a count outside shows whether its routine still steps.
    int steps = 0;
    runner->startRoutine(runner->countFrames(steps));
    fixture.frames(1);
    // Taken after a full frame, so the checks below don't depend on whether starting the routine
    // already counted a step.
    const int before = steps;
    fixture.frames(2);
    ASSERT_EQ(steps, before + 2) << "it steps once a frame";
    runner->object().destroy(); // between frames: the runner goes at the end of the next one
    // Only the first of these three frames adds a step. The `runner` pointer must not be used
    // after this, since its object is gone.
    fixture.frames(3);
    EXPECT_EQ(fixture.engine().find("runner"), nullptr);
    EXPECT_EQ(steps, before + 3)
        << "the routine steps in that frame, then ends with the component it runs on";
}

TEST(Time, DelayedCallsRunAfterTheirDelayNeverInTheFrameTheyWereMade) {
    struct Case {
        float delay;
        long long frame;
    };
    // A delay of 0 still waits for frame 1, and 1.3 s is 78 frames.
    for (Case c : {Case{0.0f, 1}, Case{0.5f, 30}, Case{1.3f, 78}}) {
        Probe* probe = nullptr;
        SceneFixture fixture([&](Engine& engine) {
            probe = &addProbe(engine);
            probe->onStart = [c](Probe& p) { p.invoke([&p] { p.mark("call"); }, c.delay); };
        });
        fixture.frames(100);
        EXPECT_EQ(probe->frameOf("call"), c.frame) << c.delay;
    }
}

TEST(Time, AThrowingRoutineIsLoggedAndEndsAloneWhileTheGameGoesOn) {
    Probe* probe = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        probe = &addProbe(engine);
        probe->onStart = [](Probe& p) {
            p.startRoutine(p.throwing());
            p.startRoutine(p.everyFrame("alive", 4));
        };
    });
    fixture.frames(5);
    // The four marks are all from "alive", on frames 0 to 3. The other routine throws on frame 1,
    // so the later marks prove that its neighbour kept running.
    EXPECT_EQ(probe->marks.size(), 4u);
    bool logged = false;
    // One line must hold both the object's name and the exception's text, so the log tells which
    // object failed and why.
    for (const auto& line : fixture.logLines())
        logged = logged || (line.find("probe") != std::string::npos && line.find("broken step") != std::string::npos);
    EXPECT_TRUE(logged);
}
