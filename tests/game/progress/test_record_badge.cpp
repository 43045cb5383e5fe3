// The "New record!" badge: it shows where a round that set a record ends, stays away after one that
// did not, goes when the next round begins, and changes no sound, log line or timing of the game's.
#include "../fifteen/FifteenBoardHelpers.h"
#include "../memory/MemoryFixture.h"
#include "../pairs/PairsFixture.h"
#include "game/fifteen/FifteenNumber.h"
#include "game/memory/NumbersGame.h"
#include "game/memory/CirclesGame.h"
#include "game/pairs/PairsHud.h"
#include "game/progress/RecordBadge.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

using fifteen::FifteenNumber;

namespace {

bool badgeShown(SceneFixture& fixture) {
    SceneObject* badge = fixture.engine().find("RecordBadge");
    return badge && badge->getComponent<RecordBadge>()->shown();
}

/// A numbers run that solves `steps` tasks and then opens the largest number first (wrong).
void playNumbersRun(memory_test::MemoryFixture& fixture, int steps) {
    auto& game = fixture.game<NumbersGame>();
    auto blocked = [&] { return game.inputBlock->isActiveAndEnabled(); };
    auto tapNumber = [&](int number) {
        for (const CellHandle& handle : game.cells())
            if (MemoryCell* cell = handle.get(); cell && cell->getItemId() == number) return fixture.tapCell(*cell);
    };
    for (int step = 0; step < steps; ++step) {
        ASSERT_GE(fixture.framesUntil([&] { return !blocked(); }), 0);
        for (int number : std::vector<int>(game.taskIds)) tapNumber(number);
        fixture.framesUntil([&] { return blocked(); });
    }
    ASSERT_GE(fixture.framesUntil([&] { return !blocked(); }), 0);
    tapNumber(game.taskIds.back());
}

/// Wins the board dealt, `extraSeconds` after the last move but one.
void winNumberBoard(SceneFixture& fixture, double extraSeconds) {
    auto& game = *fixture.engine().find("Game")->getComponent<FifteenNumber>();
    std::vector<int> last = fifteen_test::solveByTouches(fixture, game, 1);
    fixture.wait(extraSeconds);
    fifteen_test::touchCell(fixture, game, last.at(0));
    ASSERT_TRUE(fixture.runUntil([&] { return !game.acceptsInput; }, 2.0)) << "no win";
}

} // namespace

TEST(RecordBadge, AMemoryRunShowsItOnlyWhenItReachesAHigherStep) {
    struct Case {
        int storedBest; ///< -1: no record yet
        int steps;      ///< tasks the run solves before its wrong answer
        bool shown;
    };
    const Case cases[] = {{2, 3, true}, {3, 3, false}, {6, 3, false}, {-1, 1, true}, {-1, 0, false}};
    for (const Case& c : cases) {
        memory_test::MemoryFixture fixture(memory_test::kNumbers);
        if (c.storedBest >= 0) fixture.store().setInt("NumbersBest", c.storedBest);
        fixture.tap(0.0f, -5.0f); // the first touch starts the run
        playNumbersRun(fixture, c.steps);
        EXPECT_EQ(badgeShown(fixture), c.shown) << "best " << c.storedBest << ", a run to step " << c.steps;
        // The next run's first task puts it away.
        fixture.framesUntil([&] { return !fixture.game<NumbersGame>().inputBlock->isActiveAndEnabled(); });
        EXPECT_FALSE(badgeShown(fixture)) << "best " << c.storedBest << ", a run to step " << c.steps;
    }
}

TEST(RecordBadge, ChangesNoSoundOrLogLineOfTheRun) {
    auto play = [](int storedBest) {
        memory_test::MemoryFixture fixture(memory_test::kNumbers);
        fixture.store().setInt("NumbersBest", storedBest);
        fixture.tap(0.0f, -5.0f);
        playNumbersRun(fixture, 2);
        fixture.wait(4.0); // the next run's task shows
        EXPECT_EQ(badgeShown(fixture), false);
        return std::make_pair(fixture.sounds(), fixture.logLines());
    };
    const auto withBadge = play(1), without = play(9);
    EXPECT_EQ(withBadge.first, without.first);
    EXPECT_EQ(withBadge.second, without.second);
}

TEST(RecordBadge, ACirclesRunThatReachesNoStepSetsNoRecord) {
    memory_test::MemoryFixture fixture(memory_test::kCircles);
    auto& game = fixture.game<CirclesGame>();
    fixture.press("Start");
    ASSERT_GE(fixture.framesUntil([&] { return game.litCount > 0 && !game.inputBlock->isActiveAndEnabled(); }), 0);
    for (const CellHandle& handle : game.fieldCircles)
        if (MemoryCell* cell = handle.get(); cell && !cell->marked) {
            fixture.tapCell(*cell);
            break;
        }
    EXPECT_FALSE(badgeShown(fixture));
}

TEST(RecordBadge, TheFifteenWinShowsItForAFasterTimeUntilTheNextBoard) {
    SceneFixture fixture(fifteen_test::fifteenScenes(), 1);
    resetRunState();
    fixture.frames(1);
    fixture.engine().loadScene(5);
    fixture.frames(2);
    EXPECT_FALSE(badgeShown(fixture)) << "waiting";

    fixture.press("Start");
    winNumberBoard(fixture, 0.0);
    EXPECT_TRUE(badgeShown(fixture)) << "the first win sets the record";
    fixture.press("Start");
    EXPECT_FALSE(badgeShown(fixture)) << "a new board";
    winNumberBoard(fixture, 5.0);
    EXPECT_FALSE(badgeShown(fixture)) << "a slower win";
}

TEST(RecordBadge, APairsBoardShowsItUnderTheWinsBannerAndNotForALostRound) {
    pairs_test::PairsFixture fixture;
    fixture.startRound(2.0f, 3); // "4x3" at speed 2
    fixture.waitForPlay();
    for (auto [first, second] : fixture.pairs()) {
        fixture.tapCard(first);
        fixture.tapCard(second);
    }
    SceneObject& banner = fixture.ui().winText->object();
    ASSERT_TRUE(fixture.runUntil([&] { return banner.localScale().x == 1.0f; }, 5.0)) << "the banner is out";
    EXPECT_TRUE(badgeShown(fixture)) << "the board's first clear";
    EXPECT_EQ(fixture.engine().find("RecordBadge")->parent(), &banner) << "shown and put away with the banner";

    fixture.waitForSettings();
    fixture.startRound(0.0f, 3); // "3x2": the bar runs out after 100 s
    fixture.waitForPlay();
    EXPECT_FALSE(badgeShown(fixture)) << "a new round";
    ASSERT_TRUE(fixture.runUntil([&] { return fixture.ui().loseText->object().localScale().x == 1.0f; }, 120.0));
    EXPECT_FALSE(badgeShown(fixture)) << "a lost round";
}
