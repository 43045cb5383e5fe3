// The back key over what is open on a menu: it closes the topmost of the rate-us window, the records
// bubble (main menu) and the rating popup (button menu) first, the way their own controls close them,
// and leaves only from the bare menu. Where there is nowhere to leave to, it does nothing.
#include "engine/drawing/WorldText.h"
#include "game/rating/Popup.h"
#include "game/rating/PopupManager.h"
#include "game/rating/RatingFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace rating_test;

namespace {

float recordsAlpha(RatingFixture& fixture) {
    return fixture.engine().find("Record0")->getComponent<WorldText>()->color.a;
}

bool recordsTouchable(RatingFixture& fixture) {
    return fixture.engine().find("Record0")->getComponent<BoxHitArea>()->enabled();
}

/// Loads the main menu and waits until its opening has ended (the wheel takes presses).
void openMenu(RatingFixture& fixture) {
    fixture.load("Main");
    ASSERT_TRUE(fixture.runUntil(
        [&] { return fixture.engine().find("WheelStand/Wheel")->getComponent<SphereHitArea>()->enabled(); }, 10.0));
}

enum class Open { Window, Records, Nothing };

/// What is open, the topmost first; the bubble counts as open from the trophy's release on.
Open topmost(RatingFixture& fixture) {
    if (fixture.windowObject().activeSelf()) return Open::Window;
    if (recordsAlpha(fixture) > 0.0f && !fixture.quitRequested()) return Open::Records;
    return Open::Nothing;
}

const char* nameOf(Open open) {
    return open == Open::Window ? "the window" : open == Open::Records ? "the records" : "nothing";
}

} // namespace

TEST(BackKey, OnTheMainMenuClosesWhatIsOpenTopmostFirstThenQuits) {
    struct Case {
        const char* what;
        int showCount; // 1: the window is offered as the opening ends; 9: not
        std::function<void(RatingFixture&)> open;
        std::vector<Open> closedInTurn; // what each back key closes; the one after them quits
    };
    auto trophy = [](RatingFixture& fixture) {
        fixture.press("Buttons/leaderbord");
        fixture.wait(1.2);
    };
    auto slidIn = [](RatingFixture& fixture) {
        BoxHitArea& exit = *fixture.window().buttonAreas[1];
        fixture.runUntil([&] { return exit.enabled(); }, 5.0);
    };
    const std::vector<Case> cases = {
        {"the records bubble", 9, trophy, {Open::Records}},
        {"the records bubble as it fades in", 9,
         [](RatingFixture& fixture) {
             fixture.press("Buttons/leaderbord");
             fixture.wait(0.3);
         },
         {Open::Records}},
        {"the rate-us window", 1, slidIn, {Open::Window}},
        {"the rate-us window as it slides in", 1, [](RatingFixture&) {}, {Open::Window}},
        {"the rate-us window over the records", 9,
         [trophy](RatingFixture& fixture) {
             trophy(fixture);
             fixture.window().show();
             fixture.frames(3);
         },
         {Open::Window, Open::Records}},
        {"nothing", 9, [](RatingFixture&) {}, {}},
    };
    for (const Case& c : cases) {
        RatingFixture fixture(ratingSettings(c.showCount));
        openMenu(fixture);
        c.open(fixture);
        for (Open expected : c.closedInTurn) {
            ASSERT_EQ(topmost(fixture), expected) << c.what;
            fixture.clearEvents();
            fixture.back();
            EXPECT_FALSE(fixture.quitRequested()) << c.what << ": back over " << nameOf(expected);
            if (expected == Open::Window) {
                EXPECT_FALSE(fixture.windowObject().activeSelf()) << c.what;
                EXPECT_TRUE(fixture.urls().empty()) << c.what;
            } else {
                EXPECT_FALSE(recordsTouchable(fixture)) << c.what << ": off at once";
                fixture.wait(1.1);
                EXPECT_EQ(recordsAlpha(fixture), 0.0f) << c.what << ": faded out";
            }
            fixture.wait(0.5);
            EXPECT_TRUE(fixture.sceneLoads().empty()) << c.what;
        }
        ASSERT_EQ(topmost(fixture), Open::Nothing) << c.what;
        fixture.back();
        EXPECT_TRUE(fixture.quitRequested()) << c.what << ": the last back quits";
    }
}

TEST(BackKey, ClosesTheRecordsBubbleAndTheMenuStillTakesPresses) {
    RatingFixture fixture(ratingSettings(9));
    openMenu(fixture);
    fixture.press("Buttons/leaderbord");
    fixture.wait(1.2);
    fixture.back();
    fixture.wait(1.2);
    // The trophy opens it again: the back key left the panel's state as a second press would.
    fixture.press("Buttons/leaderbord");
    fixture.wait(1.2);
    EXPECT_FLOAT_EQ(recordsAlpha(fixture), 1.0f);
    EXPECT_TRUE(recordsTouchable(fixture));
    fixture.clearEvents();
    fixture.tap(-4.0f, 2.0f); // the wheel above the bubble (a press on the bubble stays on it)
    EXPECT_TRUE(fixture.runUntil([&] { return fixture.hasLog("stope"); }, 5.0));
}

TEST(BackKey, OnTheButtonMenuHidesThePopupAsLaterDoesThenReturnsToTheMainMenu) {
    RatingFixture fixture(ratingSettings(9, 0)); // the popup shows on every start of the button menu
    fixture.load("ButtonMenu");
    Popup& popup = *fixture.engine().findComponent<PopupManager>()->popups.front();
    Panel& panel = *popup.data.movingPanel;
    fixture.wait(1.0);
    ASSERT_EQ(panel.anchoredPosition.y, popup.data.shownPosition.y);
    fixture.clearEvents();
    fixture.back();
    fixture.wait(1.5);
    EXPECT_TRUE(fixture.sceneLoads().empty());
    EXPECT_EQ(panel.anchoredPosition.y, popup.data.hiddenPosition.y) << "back above the top";
    EXPECT_NE(fixture.pref("isRate"), 42);
    fixture.back();
    fixture.frames(1);
    EXPECT_EQ(fixture.sceneLoads(), std::vector<int>{1});
}

TEST(BackKey, WhereThereIsNoPageToGoBackToTheMenusBackDoesNothing) {
    // A browser tab opened on the game: quitting has nowhere to go, so the game neither ends nor starts over.
    RatingFixture fixture(ratingSettings(9));
    fixture.platform().canLeave = false;
    openMenu(fixture);
    fixture.clearEvents();
    fixture.back();
    fixture.wait(4.0);
    EXPECT_FALSE(fixture.quitRequested());
    EXPECT_TRUE(fixture.sceneLoads().empty());
    EXPECT_EQ(fixture.engine().sceneName(), "Main");
    fixture.tap(-3.0f, 0.2f); // and the menu plays on
    EXPECT_TRUE(fixture.runUntil([&] { return fixture.hasLog("stope"); }, 5.0));
}
