// How the engine saves stored values: at the end of a frame with writes, each write in the trace, a
// failing save reported once and retried until it succeeds.
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

// Runs a real engine against a store that refuses its first saves, and checks the trace. Writer
// stores one value in frame 2 and one in frame 3; the engine saves after the first, fails, and
// tries again later until the store accepts.
class FlakyStore final : public PreferenceStore {
public:
    int failuresLeft = 0;
    int attempts = 0;
    // Marks the store clean only on success; after a refusal it stays dirty, which the engine
    // needs to see to try again.
    bool save() override {
        ++attempts;
        if (failuresLeft > 0) {
            --failuresLeft;
            return false;
        }
        markClean();
        return true;
    }
};

class Writer final : public Component {
public:
    void update() override {
        if (engine().frame() == 2) engine().prefs().setInt("time", 37);
        if (engine().frame() == 3) engine().prefs().setFloat("points", 2.5f);
    }
};

} // namespace

TEST(Saves, WritesAreTracedAndAFailingSaveIsReportedOnceAndRetried) {
    // Declared before the engine, which receives its address, so it is destroyed after it.
    FlakyStore store;
    store.failuresLeft = 2;
    HeadlessPlatform platform;
    SceneList scenes;
    scenes.add({0, {"Test"}, [](Engine& engine) { engine.createObject("writer").addComponent<Writer>(); }});
    Engine engine(EngineConfig{}, EngineServices{&platform, nullptr, &store, nullptr}, scenes);
    engine.boot();
    std::vector<TraceEvent> events;
    // At 1/60 s a frame this is about 3.3 s, enough for the first try and two retries a second
    // apart.
    for (int i = 0; i < 200; ++i) {
        engine.runFrame({});
        for (auto& event : engine.drainEvents()) events.push_back(event);
    }
    std::vector<std::string> lines;
    for (const auto& event : events)
        if (event.type() != "scene") lines.push_back(event.toLine());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], R"({"frame":2,"t":0.03333333333333333,"type":"pref","key":"time","value":37})");
    EXPECT_NE(lines[1].find("could not save"), std::string::npos);
    EXPECT_EQ(lines[2], R"({"frame":3,"t":0.05,"type":"pref","key":"points","value":2.5})");
    EXPECT_NE(lines[3].find("saved again"), std::string::npos);
    EXPECT_EQ(store.attempts, 3) << "a failed save waits a second before the next try";
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(store.getInt("time"), 37);
}
