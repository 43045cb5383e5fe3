/*
 * Turns the main menu's wheel with simulated presses and checks the state it comes to rest in. The
 * tests that need a menu open it through MenuFixture, which waits out the opening animation and
 * then clears the recorded events, so the sounds, logs and scene loads compared later come from
 * the test's own presses. The wheel's hit area ties the steps together: it is off during a turn,
 * and its coming back on is what the tests wait for before they look at the panels.
 */
#include "game/menu/GameWheel.h"
#include "game/menu/MenuFixture.h"

#include <gtest/gtest.h>

using menu_test::MenuFixture;

namespace {

/// Panel `front` stands out in front and every other one is slid in, folded and nameless; only the front
/// one and the wheel take touches; the wheel stands at 60 x front.
void expectRestingWith(MenuFixture& fixture, int front) {
    EXPECT_EQ(MainMenuController::frontGame, front);
    EXPECT_NEAR(fixture.wheel().localEuler().z, 60.0f * static_cast<float>(front), 1e-3f);
    EXPECT_TRUE(fixture.wheelTouchable());
    for (int k = 0; k < 6; ++k) {
        bool isFront = k == front;
        SCOPED_TRACE("panel " + std::to_string(k) + " with " + std::to_string(front) + " in front");
        // Positions and scales are compared exactly, unlike the angle and the name's alpha: the
        // slide and the fold must end on their target values, not merely near them.
        EXPECT_EQ(fixture.panel(k).localPosition(), isFront ? Vec3(6.9f, 0.04f, 0.0f) : Vec3(3.15f, 0.04f, 0.0f));
        EXPECT_EQ(fixture.fon(k).localScale(), isFront ? Vec3(1.0f) : Vec3(0.0f, 1.0f, 1.0f));
        EXPECT_NEAR(fixture.nameAlpha(k), isFront ? 1.0f : 0.0f, 1e-3f);
        EXPECT_EQ(fixture.panelTouchable(k), isFront);
    }
}

} // namespace

TEST(GameWheel, OneTurnBringsTheNextGameToTheFrontInAboutThreeAndAHalfSeconds) {
    MenuFixture fixture;
    fixture.openMenu();
    expectRestingWith(fixture, 0);

    double seconds = fixture.turnOnce();
    EXPECT_NEAR(seconds, 3.5, 0.15);
    expectRestingWith(fixture, 1);
    EXPECT_EQ(fixture.sounds(), (std::vector<std::string>{"effect/1", "name/1"}));
    std::vector<std::string> marks;
    for (const auto& line : fixture.logLines())
        if (line == "rotate" || line == "stope" || line == "1") marks.push_back(line);
    EXPECT_EQ(marks, (std::vector<std::string>{"rotate", "stope", "1"}));
}

TEST(GameWheel, SixTurnsSayEveryNameAndComeBackToTheFirstAtZeroDegrees) {
    MenuFixture fixture;
    fixture.openMenu();
    for (int turn = 0; turn < 6; ++turn) fixture.turnOnce();
    std::vector<std::string> names;
    for (const auto& clip : fixture.sounds())
        if (clip.rfind("name/", 0) == 0) names.push_back(clip);
    // Turn k, counted from 0, ends on panel (k + 1) % 6, so the names start at 1 and the sixth
    // turn says name/0.
    EXPECT_EQ(names, (std::vector<std::string>{"name/1", "name/2", "name/3", "name/4", "name/5", "name/0"}));
    EXPECT_TRUE(fixture.hasLog("zero"));
    // Exact, where the resting check allows 1e-3: after 300 degrees the wheel must read 0, not
    // 360.
    EXPECT_EQ(fixture.wheel().localEuler().z, 0.0f);
    expectRestingWith(fixture, 0);
}

TEST(GameWheel, PressedAndReleasedElsewhereItStillTurns) {
    MenuFixture fixture;
    fixture.openMenu();
    fixture.down(menu_test::kOnTheWheel.x, menu_test::kOnTheWheel.y);
    EXPECT_TRUE(fixture.sounds().empty()); // the wheel is silent until it turns
    fixture.up(3.0f, 3.0f);
    EXPECT_EQ(fixture.sounds(), std::vector<std::string>{"effect/1"});
    EXPECT_FALSE(fixture.wheelTouchable());
    fixture.runUntil([&] { return fixture.wheelTouchable(); }, 10.0);
    expectRestingWith(fixture, 1);
}

// With frames of 0.05 s the blend lands on 360 degrees in one step, which the wheel reports as 0.
TEST(GameWheel, TheLastTurnEndsAlsoWithLongFrames) {
    MenuFixture fixture(5, 0.05);
    fixture.openMenu();
    expectRestingWith(fixture, 5);
    double seconds = fixture.turnOnce();
    // turnOnce gives up after 10 s without failing, so a time below 5 s shows that the turn ended
    // by itself.
    EXPECT_LT(seconds, 5.0);
    expectRestingWith(fixture, 0);
    EXPECT_TRUE(fixture.hasLog("zero"));
}

TEST(GameWheel, TheEndOfTheTurnComparesAnglesOnTheCircle) {
    struct Case {
        float angle;
        float target;
        bool close;
    };
    // The cases put the tolerance between 0.04 and 0.1 degrees, measured the short way round: 0.03
    // is 0.03 away from 360, not 359.97.
    for (Case c : {Case{359.97f, 360.0f, true}, Case{0.0f, 360.0f, true}, Case{0.03f, 360.0f, true},
                   Case{59.96f, 60.0f, true}, Case{60.04f, 60.0f, true}, Case{359.97f, 0.0f, true},
                   Case{300.0f, 360.0f, false}, Case{359.9f, 360.0f, false}, Case{0.1f, 360.0f, false},
                   Case{180.0f, 0.0f, false}})
        EXPECT_EQ(GameWheel::atAngle(c.angle, c.target), c.close) << c.angle << " to " << c.target;
}

TEST(GameWheel, TheMenuLoadedAgainShowsTheRunsFrontPanelFullyOnScreen) {
    for (int front = 0; front < 6; ++front) {
        MenuFixture fixture(front);
        fixture.openMenu();
        expectRestingWith(fixture, front);
        // In front means to the right of the wheel's centre, level with it, and wholly on the screen.
        Vec3 centre = fixture.wheel().position();
        Vec3 at = fixture.panel(front).position();
        EXPECT_GT(at.x, centre.x + 4.0f);
        // The local offset counts 0.7 times in the world: 0.04 gives 0.028 here, and 6.9 gives
        // 4.83, past the 4 asked for above. It holds for every front, so the wheel's own angle
        // must not tilt the front panel.
        EXPECT_NEAR(at.y, centre.y + 0.04f * 0.7f, 1e-4f);
        Bounds card = fixture.fon(front).getComponent<SpriteView>()->worldBounds();
        Bounds badge = fixture.panel(front).getComponent<SpriteView>()->worldBounds();
        EXPECT_GE(std::min(card.min.x, badge.min.x), -4.0f);
        EXPECT_LE(std::max(card.max.x, badge.max.x), 4.0f);
        EXPECT_GE(std::min(card.min.y, badge.min.y), -6.4f);
        EXPECT_LE(std::max(card.max.y, badge.max.y), 6.4f);
        // A press on it opens its game.
        fixture.press(std::to_string(menu_test::kWheelScenes[front]));
        // An entry loads its scene about 0.3 s after the press, so 0.4 s is just enough.
        fixture.wait(0.4);
        EXPECT_EQ(fixture.sceneLoads(), std::vector<int>{menu_test::kWheelScenes[front]}) << front;
    }
}
