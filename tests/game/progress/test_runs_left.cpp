// A memory game's run that the player leaves by Back or the back key after reaching a step is a round
// of the history at that step, marked as left, and its day counts as played; a run left before its
// first step writes nothing, and a run left twice over (the back key during the Back button's delay) is
// written once.
#include "../memory/MemoryFixture.h"
#include "game/memory/CirclesGame.h"
#include "game/memory/MemoriesGame.h"
#include "game/memory/NumbersGame.h"
#include "game/memory/StartPermission.h"
#include "game/progress/Days.h"
#include "game/progress/Progress.h"

#include <gtest/gtest.h>

using namespace memory_test;
using progress::Round;

namespace {

enum class Leave { BackButton, BackKey, Both };

class LeftRun : public MemoryFixture {
  public:
    explicit LeftRun(int scene) : MemoryFixture(scene) {
        platform().today = "2026-12-24";
        clearEvents();
    }

    std::vector<Round> rounds() { return progress::history(engine()).rounds(); }

    /// Numbers: the first touch starts; each task is solved by opening its cells in order.
    void solveNumbers(int tasks) {
        auto& game = MemoryFixture::game<NumbersGame>();
        tap(0.0f, -5.0f);
        for (int task = 0; task < tasks; ++task) {
            ASSERT_GE(framesUntil([&] { return !game.inputBlock->isActiveAndEnabled(); }), 0);
            for (int number : std::vector<int>(game.taskIds))
                for (const CellHandle& handle : game.cells())
                    if (MemoryCell* cell = handle.get(); cell && cell->getItemId() == number) tapCell(*cell);
            framesUntil([&] { return game.inputBlock->isActiveAndEnabled(); });
        }
        ASSERT_GE(framesUntil([&] { return !game.inputBlock->isActiveAndEnabled(); }), 0);
    }
    /// Memories: START, then each task's pictures touched in the order shown.
    void solveMemories(int tasks) {
        auto& game = MemoryFixture::game<MemoriesGame>();
        press("Start");
        for (int task = 0; task < tasks; ++task) {
            ASSERT_GE(framesUntil([&] { return !game.inputBlock->isActiveAndEnabled(); }), 0);
            for (int id : std::vector<int>(game.taskIds))
                for (SceneObject* item : engine().findWithTag("GameItem"))
                    if (MemoryCell* cell = item->getComponent<MemoryCell>();
                        cell && cell->getItemId() == id) {
                        tapCell(*cell);
                        break;
                    }
        }
    }
    /// Circles: START and its animation, then each task's lit circles touched.
    void solveCircles(int tasks) {
        auto& game = MemoryFixture::game<CirclesGame>();
        press("Start");
        framesUntil([&] { return engine().findComponent<StartPermission>()->granted; });
        frames(1);
        for (int task = 0; task < tasks; ++task) {
            ASSERT_GE(
                framesUntil([&] { return game.litCount > 0 && !game.inputBlock->isActiveAndEnabled(); }), 0);
            for (const CellHandle& handle : std::vector<CellHandle>(game.fieldCircles))
                if (MemoryCell* cell = handle.get(); cell && cell->marked) tapCell(*cell);
        }
    }
    void leave(Leave how) {
        if (how != Leave::BackKey) press("Back");
        if (how != Leave::BackButton) back();
        wait(0.5); // the memories' Back loads the menu after 0.3 s
    }
};

} // namespace

TEST(RunsLeft, ANumbersRunLeftAtStep3IsOneRoundAtStep3AndTheDayCounts) {
    for (Leave how : {Leave::BackButton, Leave::BackKey}) {
        SCOPED_TRACE(how == Leave::BackButton ? "Back" : "the back key");
        LeftRun fixture(kNumbers);
        fixture.solveNumbers(3);
        ASSERT_EQ(fixture.label("Step"), "Curent Step :3");
        ASSERT_TRUE(fixture.rounds().empty()) << "the run goes on";
        fixture.leave(how);
        EXPECT_EQ(fixture.sceneLoads(), std::vector<int>{1});
        ASSERT_EQ(fixture.rounds().size(), 1u);
        const Round round = fixture.rounds().back();
        EXPECT_EQ(round.game, "Number");
        EXPECT_EQ(round.result, 3);
        EXPECT_TRUE(round.left);
        EXPECT_EQ(round.day, "2026-12-24");
        EXPECT_EQ(progress::daysPlayed(progress::history(fixture.engine()), "2026-12-24").inARow, 1);
        EXPECT_EQ(fixture.store().getInt("NumbersBest", -1), 3);
        EXPECT_FALSE(fixture.engine().historyStore().dirty()) << "saved with the frame that left";
    }
}

TEST(RunsLeft, EachMemoryGameWritesItsLeftRunOnceAndNothingBeforeAStep) {
    struct Case {
        const char* what;
        int scene;
        int tasks;
        Leave how;
        std::vector<int> steps; ///< the rounds written, as steps
    };
    const Case cases[] = {
        {"numbers left before a step", kNumbers, 0, Leave::BackButton, {}},
        {"memories left at step 3, Back then the back key", kMemories, 2, Leave::Both, {3}},
        {"memories left before a step", kMemories, 0, Leave::BackButton, {}},
        {"circles left at step 2 by the back key", kCircles, 2, Leave::BackKey, {2}},
        {"circles left at step 1 by Back", kCircles, 1, Leave::BackButton, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeftRun fixture(c.scene);
        if (c.scene == kNumbers) fixture.solveNumbers(c.tasks);
        if (c.scene == kMemories) fixture.solveMemories(c.tasks);
        if (c.scene == kCircles) fixture.solveCircles(c.tasks);
        fixture.leave(c.how);
        EXPECT_EQ(fixture.sceneLoads(), std::vector<int>{1});
        std::vector<int> steps;
        for (const Round& round : fixture.rounds()) {
            EXPECT_TRUE(round.left);
            steps.push_back(round.result);
        }
        EXPECT_EQ(steps, c.steps);
    }
}

TEST(RunsLeft, ARunEndedByAWrongAnswerIsNotWrittenAgainWhenLeft) {
    LeftRun fixture(kNumbers);
    fixture.solveNumbers(2);
    auto& game = fixture.game<NumbersGame>();
    for (const CellHandle& handle : game.cells()) // the largest first: wrong
        if (MemoryCell* cell = handle.get(); cell && cell->getItemId() == game.taskIds.back())
            fixture.tapCell(*cell);
    fixture.leave(Leave::BackButton);
    ASSERT_EQ(fixture.rounds().size(), 1u);
    EXPECT_EQ(fixture.rounds().back().result, 2);
    EXPECT_FALSE(fixture.rounds().back().left);
}
