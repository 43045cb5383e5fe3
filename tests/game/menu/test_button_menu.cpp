// The button menu: each game button speaks the game's name and loads its scene once the name has been
// said; a second press takes over; the store buttons; the back key.
#include "game/menu/ButtonMenuController.h"

#include "engine/ui/Panel.h"
#include "game/rating/RatingFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace rating_test;

namespace {
/// A press on a control of the screen UI at `path`, at its rectangle's centre.
void pressControl(RatingFixture& fixture, const std::string& path) {
    Vec2 centre = fixture.engine().find(path)->getComponent<Panel>()->canvasRect().centre();
    Vec3 at = fixture.engine().screenToWorld({centre.x, 1280.0f - centre.y, 0.0f});
    fixture.tap(at.x, at.y);
}

long long frameOfLoad(RatingFixture& fixture, int scene) {
    for (const TraceEvent& event : fixture.events())
        if (event.body.value("type", std::string()) == "scene" && event.body.value("index", -1) == scene)
            return event.frame;
    return -1;
}

float clipLength(RatingFixture& fixture, int name) {
    return fixture.engine().assets().clip("sounds/name/" + std::to_string(name), "").length;
}
} // namespace

TEST(ButtonMenu, EachGameButtonSpeaksItsNameAndLoadsItsSceneWhenTheNameHasEnded) {
    struct Case {
        const char* button;
        int name;
        int scene;
    };
    const std::vector<Case> cases = {
        {"UI/Button1", 1, 3}, {"UI/Button2", 2, 6}, {"UI/Button3", 3, 4}, {"UI/Button4", 4, 5}, {"UI/Button5", 0, 2}};
    for (const Case& c : cases) {
        RatingFixture fixture(ratingSettings(2, 50));
        fixture.load("ButtonMenu");
        fixture.clearEvents();
        pressControl(fixture, c.button);
        long long clicked = fixture.engine().frame() - 1; // the release
        EXPECT_EQ(fixture.sounds(), std::vector<std::string>{"name/" + std::to_string(c.name)}) << c.button;
        fixture.wait(3.0);
        ASSERT_EQ(fixture.sceneLoads(), std::vector<int>{c.scene}) << c.button;
        // Counted from the frame after the click, the first frame whose summed frame time reaches the clip.
        double dt = fixture.engine().frameSeconds();
        long long expected = clicked + static_cast<long long>(std::ceil(clipLength(fixture, c.name) / dt - 1e-4));
        EXPECT_NEAR(static_cast<double>(frameOfLoad(fixture, c.scene)), static_cast<double>(expected), 1.0) << c.button;
    }
}

TEST(ButtonMenu, ASecondPressReplacesThePendingSceneAndKeepsCounting) {
    // The second game's name clip decides, timed from the first press: the count is not started again.
    struct Case {
        const char* what;
        const char* first;
        double pause; // seconds between the presses
        const char* second;
        int name;     // the second game's name clip
        int scene;
    };
    const std::vector<Case> cases = {
        {"its clip ends after the pause", "UI/Button4", 0.3, "UI/Button1", 1, 3},
        {"its clip is shorter than the pause: at once", "UI/Button2", 0.8, "UI/Button5", 0, 2},
    };
    for (const Case& c : cases) {
        RatingFixture fixture(ratingSettings(2, 50));
        fixture.load("ButtonMenu");
        fixture.clearEvents();
        pressControl(fixture, c.first);
        long long firstClick = fixture.engine().frame() - 1;
        fixture.wait(c.pause);
        pressControl(fixture, c.second);
        long long secondClick = fixture.engine().frame() - 1;
        fixture.wait(3.0);
        // The loaded game then speaks its own phrase; only the menu's spoken names matter here.
        std::vector<std::string> names;
        for (const auto& clip : fixture.sounds())
            if (clip.rfind("name/", 0) == 0) names.push_back(clip);
        EXPECT_EQ(names.size(), 2u) << c.what;
        EXPECT_EQ(names.back(), "name/" + std::to_string(c.name)) << c.what;
        ASSERT_EQ(fixture.sceneLoads(), std::vector<int>{c.scene}) << c.what;
        double dt = fixture.engine().frameSeconds();
        long long due = firstClick + static_cast<long long>(std::ceil(clipLength(fixture, c.name) / dt - 1e-4));
        EXPECT_NEAR(static_cast<double>(frameOfLoad(fixture, c.scene)), static_cast<double>(std::max(due, secondClick)),
                    1.0)
            << c.what;
    }
}

TEST(ButtonMenu, RateMarksTheAppRatedAndOtherGamesOpensThePublishersPage) {
    RatingFixture fixture(ratingSettings(2, 50));
    fixture.load("ButtonMenu");
    pressControl(fixture, "UI/OtherGames");
    pressControl(fixture, "UI/Rate");
    EXPECT_EQ(fixture.urls(), (std::vector<std::string>{"https://store.test/store/apps/dev?id=Test+Maker",
                                                        "market://details?id=game.test.wheel"}));
    EXPECT_EQ(fixture.pref("isRate"), 42);
    fixture.load("Main");
    fixture.load("ButtonMenu");
    EXPECT_EQ(fixture.pref("RateMenu"), 2) << "rated: the popup is not shown and the count goes on";
}

TEST(ButtonMenu, TheBackKeyAndTheBackButtonReturnToTheMainMenu) {
    for (bool key : {true, false}) {
        RatingFixture fixture(ratingSettings(2, 50));
        fixture.load("ButtonMenu");
        fixture.clearEvents();
        if (key)
            fixture.back();
        else
            pressControl(fixture, "UI/Back");
        fixture.frames(1);
        EXPECT_EQ(fixture.sceneLoads(), std::vector<int>{1}) << (key ? "key" : "button");
    }
}
