// What the engine foretells of its coming frames must hold: a window at rest sleeps through the frames
// it calls quiet, so work that ran in one of them would show late.
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

/// Notes the frames in which its scheduled work ran.
class Schedule final : public Component {
  public:
    std::vector<long long> ran;
    std::function<void(Schedule&)> onStart;
    void start() override {
        note();
        if (onStart) onStart(*this);
    }
    void note() { ran.push_back(engine().frame()); }
    Routine everySeconds(float s, int times) {
        for (int i = 0; i < times; ++i) {
            co_await seconds(s);
            note();
        }
    }
    Routine framesThenWait(int frames, float s) {
        for (int i = 0; i < frames; ++i) {
            co_await nextFrame();
            note();
        }
        co_await seconds(s);
        note();
    }
};

/// Runs `frames` frames of a fresh scene whose Schedule starts with `begin`, calling `beforeEach` before
/// every frame; returns the frames in which the schedule's work ran.
std::vector<long long> runSchedule(const std::function<void(Schedule&)>& begin, int frames,
                                   const std::function<void(Engine&)>& beforeEach = {}) {
    Schedule* schedule = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        schedule = &engine.createObject("schedule").addComponent<Schedule>();
        schedule->onStart = begin;
    });
    for (int i = 0; i < frames; ++i) {
        if (beforeEach) beforeEach(fixture.engine());
        fixture.frames(1);
    }
    return schedule->ran;
}

} // namespace

TEST(FramesUntilDue, ForetellsExactlyTheFramesUpToTheNextWork) {
    struct Case {
        const char* name;
        std::function<void(Schedule&)> begin;
    };
    const Case cases[] = {
        {"half a second", [](Schedule& s) { s.startRoutine(s.everySeconds(0.5f, 3)); }},
        {"a float that is not a whole number of frames",
         [](Schedule& s) { s.startRoutine(s.everySeconds(0.3f, 6)); }},
        {"less than a frame", [](Schedule& s) { s.startRoutine(s.everySeconds(0.01f, 20)); }},
        {"frame by frame, then a wait", [](Schedule& s) { s.startRoutine(s.framesThenWait(5, 1.1f)); }},
        {"delayed calls",
         [](Schedule& s) {
             s.invoke([&s] { s.note(); }, 1.3f);
             s.invoke([&s] { s.note(); }, 0.0f);
             s.invoke([&s] { s.note(); }, 2.05f);
         }},
    };
    constexpr long long kLimit = 15;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<long long> work = runSchedule(c.begin, 200);
        ASSERT_GT(work.size(), 1u);
        // The same run again, asking before every frame.
        runSchedule(c.begin, 200, [&](Engine& engine) {
            long long now = engine.frame(), expected = kLimit;
            for (long long frame : work)
                if (frame >= now) {
                    expected = std::min(expected, frame - now);
                    break;
                }
            ASSERT_EQ(engine.framesUntilDue(kLimit), expected) << "before frame " << now;
        });
    }
}

TEST(FramesUntilDue, ASceneLoadOrADestructionIsDueAtOnce) {
    SceneList scenes;
    scenes.add({0, {"first"}, [](Engine& engine) { engine.createObject("a"); }});
    scenes.add({1, {"next"}, [](Engine& engine) { engine.createObject("b"); }});
    SceneFixture fixture(std::move(scenes), 1);
    fixture.frames(1);
    EXPECT_EQ(fixture.engine().framesUntilDue(15), 15);
    fixture.engine().loadScene(1);
    EXPECT_EQ(fixture.engine().framesUntilDue(15), 0);
    fixture.frames(2);
    fixture.engine().find("b")->destroy();
    EXPECT_EQ(fixture.engine().framesUntilDue(15), 0);
    fixture.frames(1);
    EXPECT_EQ(fixture.engine().framesUntilDue(15), 15);
}
