// The rate-us window over the main menu, as the game offers it: it takes every press from the first
// frame of its slide (the wheel, whose hit sphere stands out towards the camera past the window, and
// the game entries beneath never see one), and it offers itself once a start of the game.
#include "engine/drawing/WorldText.h"
#include "game/rating/RatingFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace rating_test;
using rating::RateUsWindow;

namespace {

/// Loads the menu and runs until its opening has offered the window (the first frame of its slide).
void openMenuUntilOffered(RatingFixture& fixture) {
    fixture.load("Main");
    ASSERT_TRUE(fixture.runUntil([&] { return fixture.windowObject().activeSelf(); }, 10.0));
}

void waitUntilSlidIn(RatingFixture& fixture) {
    BoxHitArea& exit = *fixture.window().buttonAreas[1];
    ASSERT_TRUE(fixture.runUntil([&] { return exit.enabled(); }, 5.0));
}

Vec3 centreOf(RatingFixture& fixture, const std::string& path) {
    return fixture.engine().find(path)->getComponent<HitArea>()->worldCenter();
}

int count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

} // namespace

TEST(RateUsOverTheMenu, APressAtEachStarsCentreChoosesThatStarAndTheWheelBehindNeverTurns) {
    RatingFixture fixture(ratingSettings(1));
    openMenuUntilOffered(fixture);
    waitUntilSlidIn(fixture);
    fixture.clearEvents();
    for (int star = 0; star < 5; ++star) {
        fixture.press("RateUs/" + std::to_string(star));
        fixture.wait(0.5);
    }
    // The shade over the wheel, left of the stars and below them.
    fixture.tap(-3.6f, 0.52f);
    fixture.tap(-2.0f, -1.5f);
    fixture.wait(4.0); // long enough for a wheel turn to have shown in the log
    EXPECT_EQ(fixture.logLines(), (std::vector<std::string>{"NO RATE", "NO RATE", "NO RATE", "Go_RATE", "Go_RATE"}));
    EXPECT_TRUE(fixture.sounds().empty());
    EXPECT_TRUE(fixture.windowObject().activeSelf());
    EXPECT_EQ(fixture.windowObject().position().y, RateUsWindow::kShownY);
}

TEST(RateUsOverTheMenu, FromTheFirstFrameOfItsSlideNoPressReachesTheMenu) {
    struct Case {
        const char* what;
        const char* path; // the object whose hit area is pressed
    };
    const std::vector<Case> cases = {
        {"the game card in front", "WheelStand/Wheel/Arm0/2"},
        {"the all-games entry", "8"},
        {"the more-games entry", "42"},
        {"the trophy", "Buttons/leaderbord"},
        {"the wheel", "WheelStand/Wheel"},
    };
    for (const Case& c : cases) {
        RatingFixture fixture(ratingSettings(1));
        openMenuUntilOffered(fixture);
        fixture.clearEvents();
        Vec3 at = centreOf(fixture, c.path);
        if (std::string(c.path) == "WheelStand/Wheel") at = {-3.0f, 0.2f, 0.0f}; // on the disc, off the cards
        fixture.tap(at.x, at.y);   // as the slide begins
        fixture.wait(0.6);
        fixture.tap(at.x, at.y);   // halfway down
        fixture.wait(4.0);
        EXPECT_TRUE(fixture.sceneLoads().empty()) << c.what;
        EXPECT_TRUE(fixture.sounds().empty()) << c.what;
        EXPECT_TRUE(fixture.urls().empty()) << c.what;
        EXPECT_EQ(count(fixture.logLines(), "rotate"), 0) << c.what;
        SceneObject* records = fixture.engine().find("Record0");
        EXPECT_NE(records, nullptr) << c.what << ": still on the menu";
        if (!records) continue;
        EXPECT_EQ(records->getComponent<WorldText>()->color.a, 0.0f) << c.what << ": the records stay hidden";
        EXPECT_EQ(fixture.windowObject().position().y, RateUsWindow::kShownY) << c.what << ": the slide went on";
    }
}

TEST(RateUsOverTheMenu, OnceClosedItIsNotOfferedAgainBeforeTheGameStartsAnew) {
    int counted = 0;
    {
        RatingFixture fixture(ratingSettings(1));
        openMenuUntilOffered(fixture);
        waitUntilSlidIn(fixture);
        fixture.press("RateUs/Exit");
        ASSERT_FALSE(fixture.windowObject().activeSelf());
        fixture.clearEvents();
        for (int visit = 0; visit < 3; ++visit) { // to the button menu and back, a few times
            fixture.load("ButtonMenu");
            fixture.load("Main");
            // The opening ends after about 3.2 s.
            EXPECT_FALSE(fixture.runUntil([&] { return fixture.windowObject().activeSelf(); }, 6.0))
                << "return " << visit + 1;
        }
        counted = fixture.pref("RateUs");
        EXPECT_EQ(counted, 1) << "one start";
    }
    // The game started anew, with what was stored: counted once more and offered again.
    RatingFixture again(ratingSettings(1), {{"RateUs", counted}});
    EXPECT_EQ(again.pref("RateUs"), counted + 1);
    openMenuUntilOffered(again);
    EXPECT_TRUE(again.windowObject().activeSelf());
}
