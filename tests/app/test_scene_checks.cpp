// The start's scene checks: beside a window on a thread of their own, else when asked; either way the
// first scene that cannot be built is named, and what the builds wrote reaches the platform in order,
// only once the outcome is asked for.
#include "app/desktop/SceneChecks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace {

struct WrittenLines final : Platform {
    void writeLog(const std::string& line) override { lines.push_back("log " + line); }
    void writeError(const std::string& line) override { lines.push_back("error " + line); }
    std::vector<std::string> lines;
};

} // namespace

TEST(SceneChecks, NameTheFirstSceneThatCannotBeBuiltAndHoldTheirLinesTillAsked) {
    for (bool besideWindow : {true, false}) {
        std::vector<std::thread::id> builtOn;
        SceneList scenes;
        scenes.add({0, {"Intro"}, [&](Engine& engine) {
                        builtOn.push_back(std::this_thread::get_id());
                        engine.log("intro built");
                    }});
        scenes.add({1, {"Main"}, [&](Engine& engine) {
                        builtOn.push_back(std::this_thread::get_id());
                        engine.logError("a card is odd");
                        throw std::runtime_error("missing asset: art/menu/wheel.svg");
                    }});
        scenes.add({2, {"Fifteen"}, [&](Engine&) { builtOn.push_back(std::this_thread::get_id()); }});
        WrittenLines platform;
        EngineServices services;
        services.platform = &platform;

        SceneChecks checks(scenes, services, besideWindow);
        EXPECT_TRUE(platform.lines.empty()) << besideWindow;
        EXPECT_EQ(checks.finish(platform), "missing asset: art/menu/wheel.svg") << besideWindow;
        EXPECT_EQ(platform.lines, (std::vector<std::string>{"log intro built", "error error: a card is odd"}))
            << besideWindow;
        ASSERT_EQ(builtOn.size(), 2u) << "the checks stop at the first scene that cannot be built";
        EXPECT_EQ(builtOn[0] != std::this_thread::get_id(), besideWindow);
    }
}

TEST(SceneChecks, SayNothingWhenEverySceneCanBeBuilt) {
    SceneList scenes;
    int built = 0;
    for (int index : {0, 1, 5})
        scenes.add({index, {"Scene" + std::to_string(index)}, [&](Engine&) { ++built; }});
    WrittenLines platform;
    EngineServices services;
    services.platform = &platform;
    {
        SceneChecks checks(scenes, services, true);
        EXPECT_EQ(checks.finish(platform), "");
    }
    EXPECT_EQ(built, 3);
    EXPECT_TRUE(platform.lines.empty());
    // Gone unasked, a running check is waited for, not left running on a scene list that goes next.
    { SceneChecks unasked(scenes, services, true); }
    EXPECT_EQ(built, 6);
}
