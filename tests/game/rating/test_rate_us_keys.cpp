// The rate-us window with keys alone: the focus stays inside the window over the menu, Left and Right go
// along the stars, Enter chooses one, and the OK button, dimmed until then, is reached and pressed.
#include "game/rating/RatingFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace rating_test;

TEST(RateUsKeys, TheStarsAreChosenWithLeftRightAndEnterThenOkWithDownAndEnter) {
    RatingFixture fixture(ratingSettings(1));
    fixture.load("Main");
    ASSERT_TRUE(fixture.runUntil([&] { return fixture.windowObject().activeSelf(); }, 10.0));
    BoxHitArea& exit = *fixture.window().buttonAreas[1];
    ASSERT_TRUE(fixture.runUntil([&] { return exit.enabled(); }, 5.0));
    fixture.clearEvents();

    std::vector<std::string> focus;
    for (const char* key : {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab"}) {
        fixture.key(key);
        focus.push_back(fixture.focused());
    }
    EXPECT_EQ(focus, (std::vector<std::string>{"RateUs/Exit", "RateUs/0", "RateUs/1", "RateUs/2", "RateUs/3",
                                               "RateUs/4", "RateUs/Exit"}))
        << "the window alone takes the focus, its dimmed OK skipped";
    fixture.key("Down");
    ASSERT_EQ(fixture.focused(), "RateUs/4");
    fixture.key("Left");
    fixture.key("Left");
    EXPECT_EQ(fixture.focused(), "RateUs/2");
    fixture.key("Right");
    fixture.key("Enter");
    fixture.wait(0.5);
    EXPECT_EQ(fixture.logLines(), std::vector<std::string>{"Go_RATE"}) << "the fourth star chosen";
    fixture.key("Down");
    EXPECT_EQ(fixture.focused(), "RateUs/Ok") << "OK takes the focus once a star is chosen";
    fixture.key("Enter");
    fixture.wait(0.5);
    EXPECT_EQ(fixture.urls(), std::vector<std::string>{"market://details?id=" + fixture.window().appStoreId});
}
