// Each game hands in its finished rounds: a win of either fifteen game, a pairs board cleared or run
// out of time, a run of a memory game ended by a wrong answer. Each goes into the history with its day,
// and the records keep the best beside the games' own stored values, which stay as they were.
#include "../fifteen/FifteenBoardHelpers.h"
#include "../memory/MemoryFixture.h"
#include "../pairs/PairsFixture.h"
#include "engine/core/NumberFormat.h"
#include "game/fifteen/PictureGame.h"
#include "game/fifteen/FifteenNumber.h"
#include "game/memory/NumbersGame.h"
#include "game/memory/CirclesGame.h"
#include "game/memory/MemoriesGame.h"
#include "game/pairs/PairsRound.h"
#include "game/pairs/PairsHud.h"
#include "engine/ui/TextLabel.h"
#include "game/common/GameSettings.h"
#include "game/progress/Chart.h"
#include "game/progress/Progress.h"
#include "game/progress/Records.h"
#include "game/scenes/SceneTable.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

using fifteen::PictureGame;
using fifteen::FifteenNumber;
using progress::Game;
using progress::Round;

namespace {

// Results come back oldest first, which the comparisons below rely on: a win in 53 s and then one
// in 31 s reads {53, 31}. At most the last 30 rounds are seen, so a longer history would lose its
// start here.
std::vector<int> resultsOf(Engine& engine, const std::string& game) {
    std::vector<int> results;
    for (const Round& round : progress::history(engine).lastOf(game, 30)) results.push_back(round.result);
    return results;
}

/// Wins the number board in exactly `seconds` counted seconds.
void winFifteenIn(SceneFixture& fixture, int seconds) {
    fixture.press("Start");
    auto& game = *fixture.engine().find("Game")->getComponent<FifteenNumber>();
    // The 1 leaves one move unmade. The board is then a single touch from won, and that touch can
    // wait for the wanted second.
    std::vector<int> last = fifteen_test::solveByTouches(fixture, game, 1);
    // The wait below looks for one exact value of a rising count, so a solve that had already
    // reached `seconds` would only run into the 60 s limit. A failed ASSERT leaves this helper,
    // not the test that called it.
    ASSERT_LT(game.elapsedSeconds, static_cast<float>(seconds)) << "the solve took too long";
    // The comparison is exact, so the count has to land on the whole number itself; a value that
    // steps over it never matches.
    ASSERT_TRUE(fixture.runUntil([&] { return game.elapsedSeconds == static_cast<float>(seconds); }, 60.0));
    fifteen_test::touchCell(fixture, game, last.at(0));
    ASSERT_TRUE(fixture.runUntil([&] { return !game.acceptsInput; }, 2.0)) << "no win";
    // One more frame before returning, because the caller checks next that the history store is no
    // longer dirty.
    fixture.frames(1);
}

} // namespace

/// The text of the label at `path` ("15/Record"), or "(none)".
std::string labelAt(Engine& engine, const std::string& path) {
    // A missing object and an object without a label both give "(none)", so a wrong path fails the
    // comparison instead of dereferencing null.
    SceneObject* object = engine.find(path);
    TextLabel* label = object ? object->getComponent<TextLabel>() : nullptr;
    return label ? label->text : std::string("(none)");
}

// Adds the progress screen, scene 9 of the game's own table, to a test's scenes. A test can then
// play a round and open the screen in the same engine, on the history and stored values that round
// left.
SceneList withProgressScreen(SceneList scenes) {
    scenes.add(*makeSceneList(GameSettings{}).byIndex(9));
    return scenes;
}

// Two stored values move in opposite directions. Over wins of 53, 31 and 60 s, "time" goes 53, 53,
// 60 while "FifteenBest" goes 53, 31, 31.
TEST(Rounds, FifteenKeepsItsFastestTimeBesideTheLongestTime) {
    SceneFixture fixture(withProgressScreen(fifteen_test::fifteenScenes()), 1);
    resetRunState();
    fixture.platform().today = "2026-12-24";
    fixture.engine().setClock([] { return 4242; });
    fixture.frames(1);
    fixture.engine().loadScene(5);
    fixture.frames(2);
    EXPECT_EQ(progress::recordLine(fixture.engine().prefs(), Game::Fifteen), "Fifteen: no game yet");

    // The slower win comes first, so the second has to lower the best while leaving the longest
    // time alone. The other order would not show a best being replaced.
    winFifteenIn(fixture, 53);
    winFifteenIn(fixture, 31);
    EXPECT_EQ(fixture.store().getInt("time", -1), 53) << "the game's own key keeps the longest time";
    EXPECT_EQ(fixture.store().getInt("FifteenBest", -1), 31);
    EXPECT_EQ(progress::recordLine(fixture.engine().prefs(), Game::Fifteen), "Fifteen: best 31 s");
    EXPECT_EQ(resultsOf(fixture.engine(), "15"), (std::vector<int>{53, 31}));
    EXPECT_EQ(progress::history(fixture.engine()).rounds().back().day, "2026-12-24");
    EXPECT_FALSE(fixture.engine().historyStore().dirty()) << "saved at the end of the winning frame";
    fixture.engine().loadScene(9);
    fixture.frames(2);
    EXPECT_EQ(labelAt(fixture.engine(), "UI/15/Record"), "Best 31 s");
    // The number board has to be loaded again, since the helper looks for "Start" and "Game" in
    // the current scene.
    fixture.engine().loadScene(5);
    fixture.frames(2);

    // A slower win later changes the longest time, not the record.
    winFifteenIn(fixture, 60);
    EXPECT_EQ(fixture.store().getInt("time", -1), 60);
    EXPECT_EQ(fixture.store().getInt("FifteenBest", -1), 31);
}

// No clock is shown in this game, so the test takes its own time from the engine and compares it
// with the round handed in.
TEST(Rounds, ThePictureSolveIsTimedForTheRecordOnly) {
    SceneFixture fixture(fifteen_test::fifteenScenes(), 1);
    resetRunState();
    fixture.engine().setClock([] { return 2024; });
    fixture.frames(1);
    fixture.engine().loadScene(7);
    fixture.frames(2);
    auto& game = *fixture.engine().find("Game")->getComponent<PictureGame>();
    const double dealt = fixture.engine().time();
    // With 0 no move is held back, so the solve itself makes the winning move.
    fifteen_test::solveByTouches(fixture, game, 0);
    ASSERT_TRUE(fixture.runUntil([&] { return !game.acceptsInput; }, 2.0));
    const int seconds = static_cast<int>(fixture.engine().time() - dealt);
    ASSERT_EQ(resultsOf(fixture.engine(), "Picture").size(), 1u);
    // Both sides are whole seconds, and the test's span starts and ends at slightly different
    // moments from the game's. A solve near a full second, say 12.9 against 13.1, may therefore
    // differ by 1.
    EXPECT_NEAR(resultsOf(fixture.engine(), "Picture")[0], seconds, 1);
    EXPECT_EQ(fixture.store().getInt("PictureBest", -1), resultsOf(fixture.engine(), "Picture")[0]);
    EXPECT_EQ(fixture.engine().find("Time"), nullptr) << "the picture game shows no clock";
}

// The record and the history are written at different moments: the best step as soon as it is
// reached, the round only when the wrong answer ends the run. The checks before and after the
// wrong tap tell the two apart.
TEST(Rounds, AMemoryRunEndedByAWrongAnswerKeepsTheStepItReached) {
    using namespace memory_test;
    MemoryFixture fixture(kNumbers);
    auto& game = fixture.game<NumbersGame>();
    auto blocked = [&] { return game.inputBlock->isActiveAndEnabled(); };
    // Gives null when no cell carries the number, and the callers dereference the result
    // unchecked, so only numbers from the current task may be passed.
    auto cellWith = [&](int number) -> MemoryCell* {
        for (const CellHandle& handle : game.cells())
            if (MemoryCell* cell = handle.get(); cell && cell->getItemId() == number) return cell;
        return nullptr;
    };
    fixture.tap(0.0f, -5.0f);
    for (int step = 0; step < 6; ++step) {
        ASSERT_GE(fixture.framesUntil([&] { return !blocked(); }), 0);
        // The loop walks a copy of the task, so it stays valid if a tap changes `taskIds`.
        for (int number : std::vector<int>(game.taskIds)) fixture.tapCell(*cellWith(number));
        // Waits for the block to come up after the last correct tap. Otherwise the next pass could
        // find input still open and read the task just solved.
        fixture.framesUntil([&] { return blocked(); });
    }
    ASSERT_GE(fixture.framesUntil([&] { return !blocked(); }), 0);
    EXPECT_EQ(fixture.label("Step"), "Curent Step :6");
    EXPECT_EQ(fixture.store().getInt("NumbersBest", -1), 6) << "kept as it is reached";
    EXPECT_TRUE(resultsOf(fixture.engine(), "Number").empty()) << "the run goes on";

    fixture.tapCell(*cellWith(game.taskIds.back())); // the largest first: wrong
    EXPECT_EQ(fixture.label("Step"), "Curent Step :0");
    EXPECT_EQ(resultsOf(fixture.engine(), "Number"), std::vector<int>{6});
    EXPECT_EQ(fixture.store().getInt("NumbersBest", -1), 6);
    EXPECT_EQ(progress::recordLine(fixture.engine().prefs(), Game::Numbers), "Numbers: best step 6");
    {
        // The screen's numbers chart: one bar, the run's 6, a full bar.
        const progress::Chart chart = progress::chartOf(progress::history(fixture.engine()),
                                                        progress::info(Game::Numbers));
        ASSERT_EQ(chart.bars.size(), 1u);
        EXPECT_EQ(chart.bars.back().result, 6);
        fixture.engine().loadScene(9);
        fixture.frames(2);
        EXPECT_EQ(labelAt(fixture.engine(), "UI/Number/Record"), "Best step 6");
        // Bars are numbered from 0, so Bar0 present and Bar1 absent means exactly one bar is
        // drawn.
        EXPECT_NE(fixture.engine().find("UI/Number/Chart/Plot/Bar0"), nullptr);
        EXPECT_EQ(fixture.engine().find("UI/Number/Chart/Plot/Bar1"), nullptr);
    }

    // Back in the game, a run that errs at step 0 is a round too; the record stays.
    fixture.engine().loadScene(kNumbers);
    fixture.frames(2);
    // Fetched anew because the scene was left and loaded again; `game`, `blocked` and `cellWith`
    // still refer to the component from before.
    auto& again = fixture.game<NumbersGame>();
    fixture.tap(0.0f, -5.0f);
    ASSERT_GE(fixture.framesUntil([&] { return !again.inputBlock->isActiveAndEnabled(); }), 0);
    for (const CellHandle& handle : again.cells())
        if (MemoryCell* cell = handle.get(); cell && cell->getItemId() == again.taskIds.back()) fixture.tapCell(*cell);
    // The history takes the failed run as a 0 after the 6, while the best is only ever raised and
    // stays at 6.
    EXPECT_EQ(resultsOf(fixture.engine(), "Number"), (std::vector<int>{6, 0}));
    EXPECT_EQ(fixture.store().getInt("NumbersBest", -1), 6);
}

// The two games count from different steps: a first wrong answer hands in 1 for memories, which
// sets a record, and 0 for circles, which does not.
TEST(Rounds, MemoriesAndCirclesEndARunAtAWrongAnswer) {
    using namespace memory_test;
    {
        MemoryFixture fixture(kMemories);
        auto& game = fixture.game<MemoriesGame>();
        fixture.press("Start");
        auto blocked = [&] { return game.inputBlock->isActiveAndEnabled(); };
        ASSERT_GE(fixture.framesUntil([&] { return !blocked(); }), 0);
        // The next id, wrapping at 9, can never equal the task's own: 3 gives 4, and 8 gives 0.
        const int wrongId = (game.taskIds[0] + 1) % 9;
        for (SceneObject* item : fixture.engine().findWithTag("GameItem")) {
            MemoryCell* cell = item->getComponent<MemoryCell>();
            if (cell && cell->getItemId() == wrongId) fixture.tapCell(*cell);
        }
        EXPECT_EQ(resultsOf(fixture.engine(), "memories"), std::vector<int>{1}) << "step 1: the first task";
        EXPECT_EQ(progress::recordLine(fixture.engine().prefs(), Game::Memories), "Memories: best step 1");
    }
    {
        MemoryFixture fixture(kCircles);
        auto& game = fixture.game<CirclesGame>();
        fixture.press("Start");
        auto blocked = [&] { return game.inputBlock->isActiveAndEnabled(); };
        // An open input block alone is not enough, as it may be open before the task is shown. A
        // lit circle proves there is a task to answer wrongly.
        ASSERT_GE(fixture.framesUntil([&] { return game.litCount > 0 && !blocked(); }), 0);
        for (const CellHandle& handle : game.fieldCircles)
            if (MemoryCell* cell = handle.get(); cell && !cell->marked) {
                // One unmarked circle is a wrong answer and ends the run, so the loop stops there
                // and does not tap into whatever follows.
                fixture.tapCell(*cell);
                break;
            }
        EXPECT_EQ(resultsOf(fixture.engine(), "circle"), std::vector<int>{0}) << "a round all the same";
        EXPECT_FALSE(fixture.store().hasKey("CirclesBest")) << "step 0 is no record";
        EXPECT_EQ(progress::recordLine(fixture.engine().prefs(), Game::Circles), "Circles: no game yet");
    }
}

// A cleared board and a lost one both enter the history, but only the clear writes a best, under a
// key that carries the board's size.
TEST(Rounds, PairsKeepsEachBoardsFastestClearAndALostRound) {
    pairs_test::PairsFixture fixture;
    fixture.startRound(2.0f, 3); // "4x3" at speed 2
    fixture.waitForPlay();
    // Puts a floor under the result: the round lasts at least these 3 s, and the taps may add a
    // little, hence the range 3 to 5 below.
    fixture.wait(3.0);
    for (auto [first, second] : fixture.pairs()) {
        fixture.tapCard(first);
        fixture.tapCard(second);
    }
    fixture.waitForSettings();
    ASSERT_EQ(progress::history(fixture.engine()).rounds().size(), 1u);
    const Round won = progress::history(fixture.engine()).rounds().back();
    EXPECT_EQ(won.size, "4x3");
    EXPECT_EQ(won.speed, 2.0f);
    EXPECT_TRUE(won.won);
    EXPECT_GE(won.result, 3);
    EXPECT_LE(won.result, 5);
    EXPECT_EQ(fixture.store().getInt("PairsBest4x3", -1), won.result);
    EXPECT_GT(fixture.storedPoints(), 0.0f) << "the game's own total goes on";
    // The expected line is built from the stored points and the round's own result, because both
    // depend on how long the taps took.
    EXPECT_EQ(progress::recordLine(fixture.engine().prefs(), Game::Pairs),
              "Pairs: " + formatFloat(fixture.storedPoints()) + " points, 4x3 in " + std::to_string(won.result) + " s");

    fixture.startRound(0.0f, 3); // "3x2" at speed 2: the bar runs out after 100 s
    fixture.waitForPlay();
    // Waits for the second round to arrive in the history; the limit of 120 s leaves room beyond
    // the 100 s the bar runs.
    ASSERT_TRUE(fixture.runUntil([&] { return progress::history(fixture.engine()).rounds().size() == 2; }, 120.0));
    const Round lost = progress::history(fixture.engine()).rounds().back();
    EXPECT_FALSE(lost.won);
    EXPECT_EQ(lost.size, "3x2");
    EXPECT_EQ(lost.result, 100) << "the time played";
    EXPECT_FALSE(fixture.store().hasKey("PairsBest3x2")) << "a lost round is no record";
}
