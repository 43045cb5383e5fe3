// The numbers game through its scene (index 6): the first touch, the cells of a task and their covers,
// opening in ascending order, the pauses, the swap from level 8 on with its guards, and the overlap jumps.
#include "MemoryFixture.h"
#include "engine/drawing/WorldText.h"
#include "engine/ui/Panel.h"
#include "game/memory/NumbersGame.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace memory_test;

namespace {

class Numbers : public MemoryFixture {
  public:
    explicit Numbers(std::uint64_t seed = 1) : MemoryFixture(kNumbers, seed) {}
    NumbersGame& game() { return MemoryFixture::game<NumbersGame>(); }
    bool blocked() { return game().inputBlock->isActiveAndEnabled(); }
    std::vector<MemoryCell*> cells() {
        std::vector<MemoryCell*> live;
        for (const CellHandle& handle : game().cells())
            if (MemoryCell* cell = handle.get()) live.push_back(cell);
        return live;
    }
    MemoryCell* cellWith(int number) {
        for (MemoryCell* cell : cells())
            if (cell->getItemId() == number) return cell;
        return nullptr;
    }
    bool covered(const MemoryCell& cell) { return cell.getComponent<SpriteView>()->isActiveAndEnabled(); }
    /// The first touch (on an empty spot), then the wait until the numbers are covered and input opens.
    void begin() {
        tap(0.0f, -5.0f);
        waitForInput();
    }
    void waitForInput() {
        framesUntil([&] { return !blocked(); });
    }
    /// Clears the field (its cells go at the end of a frame), then deals a task of `level`.
    void dealAt(int level) {
        game().removeAll();
        frames(1);
        clearEvents();
        game().level = level;
        game().createTask();
    }
    /// Opens every cell of the task in ascending order.
    void solve() {
        for (int number : std::vector<int>(game().taskIds))
            tapCell(*cellWith(number));
    }
    /// No two live cells overlap.
    bool apart() {
        std::vector<MemoryCell*> live = cells();
        for (std::size_t i = 0; i < live.size(); ++i)
            for (std::size_t j = i + 1; j < live.size(); ++j)
                if (live[i]->getComponent<HitArea>()->overlaps(*live[j]->getComponent<HitArea>()))
                    return false;
        return true;
    }
};

} // namespace

TEST(NumbersGame, TheFirstTouchAnywhereStartsWithTwoNumbersThatCoverAfterOneAndAHalfSeconds) {
    Numbers fixture;
    EXPECT_EQ(fixture.sounds(), std::vector<std::string>{"phrase/3"});
    EXPECT_EQ(fixture.label("Info"), "Touch the screen to begin!\nOpen the numbers, smallest first.");
    EXPECT_EQ(fixture.label("Step"), "(hidden)");
    fixture.clearEvents();
    fixture.tap(0.0f, -5.0f);
    EXPECT_EQ(fixture.label("Info"), "(hidden)");
    EXPECT_EQ(fixture.label("Step"), "Curent Step :0");
    EXPECT_EQ(fixture.soundsWithVolume(), std::vector<std::string>{"effect/3@0.6"});
    std::vector<MemoryCell*> cells = fixture.cells();
    ASSERT_EQ(cells.size(), 2u);
    const std::vector<int>& task = fixture.game().taskIds;
    ASSERT_EQ(task.size(), 2u);
    EXPECT_LT(task[0], task[1]);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->getItemId(), task[i]);
        EXPECT_EQ(cells[i]->numberText->text, std::to_string(task[i]));
        EXPECT_EQ(cells[i]->object().tag, "GameItem");
        EXPECT_FALSE(fixture.covered(*cells[i])) << "a new cell shows its number";
    }
    EXPECT_TRUE(fixture.blocked());
    const long long created = fixture.frameOf("sound", "effect/3");
    fixture.waitForInput();
    EXPECT_EQ(fixture.frameOf("sound", "effect/5") - created, 90);
    EXPECT_EQ(fixture.soundsWithVolume().back(), "effect/5@0.6");
    EXPECT_TRUE(fixture.hasLog("blick off"));
    for (MemoryCell* cell : fixture.cells())
        EXPECT_TRUE(fixture.covered(*cell));
}

TEST(NumbersGame, ATouchOnTheBackButtonLeavesWithoutStartingTheGame) {
    Numbers fixture;
    fixture.clearEvents();
    fixture.press("Back");
    EXPECT_EQ(fixture.soundsWithVolume(), std::vector<std::string>{"effect/12@1"});
    EXPECT_EQ(fixture.sceneLoads(), std::vector<int>{1});

    Numbers keyed;
    keyed.clearEvents();
    keyed.back();
    EXPECT_EQ(keyed.soundsWithVolume(), std::vector<std::string>{"effect/2@1"});
    EXPECT_EQ(keyed.sceneLoads(), std::vector<int>{1});

    // A cell that jumped up under the Back button: the touch is the button's, the cell stays covered.
    Numbers playing;
    playing.begin();
    MemoryCell* under = playing.cells()[0];
    SceneObject* back = playing.engine().find("Back");
    Vec2 canvas = back->getComponent<UiControl>()->canvasCentre();
    under->object().setPosition(playing.engine().screenToWorld({canvas.x, 1280.0f - canvas.y, 0.0f}));
    playing.frames(1);
    playing.clearEvents();
    playing.press("Back");
    // The scene has gone with the cell: the trace tells that it was not opened.
    EXPECT_EQ(playing.soundsWithVolume(), std::vector<std::string>{"effect/12@1"});
    for (const std::string& line : playing.logLines())
        EXPECT_TRUE(line.find("<><><>") == std::string::npos && line != "render  False") << line;
    EXPECT_EQ(playing.sceneLoads(), std::vector<int>{1});
}

TEST(NumbersGame, NumbersOpenInAscendingOrderAndTheLevelRisesOrFallsBack) {
    Numbers fixture;
    fixture.begin();
    // Solved: a right chime per cell, the label, the cells gone 0.5 s later and a new task 1.3 s later.
    fixture.clearEvents();
    MemoryCell* smallest = fixture.cellWith(fixture.game().taskIds[0]);
    fixture.tapCell(*smallest);
    EXPECT_FALSE(fixture.covered(*smallest));
    EXPECT_TRUE(smallest->marked);
    fixture.tapCell(*smallest); // an opened cell again: ignored, no error
    EXPECT_EQ(fixture.soundsWithVolume(), std::vector<std::string>{"effect/11@1"});
    fixture.tapCell(*fixture.cellWith(fixture.game().taskIds[1]));
    EXPECT_EQ(fixture.label("Step"), "Curent Step :1");
    EXPECT_EQ(fixture.platform().announced.back(), "Curent Step :1") << "a screen reader hears the result";
    EXPECT_TRUE(fixture.blocked());
    const long long solved = fixture.events().back().frame;
    fixture.wait(0.5);
    EXPECT_TRUE(fixture.cells().empty());
    fixture.framesUntil([&] { return fixture.frameOf("sound", "effect/3") >= 0; });
    EXPECT_EQ(fixture.frameOf("sound", "effect/3") - solved, 78) << "1.3 s";
    const std::size_t count = fixture.cells().size();
    EXPECT_TRUE(count == 2 || count == 3) << count;

    // Wrong: the smallest number must come first, even though the touched one is in the task.
    fixture.waitForInput();
    fixture.clearEvents();
    MemoryCell* second = fixture.cellWith(fixture.game().taskIds[1]);
    fixture.tapCell(*second);
    EXPECT_EQ(fixture.soundsWithVolume(), std::vector<std::string>{"effect/4@1"});
    EXPECT_TRUE(fixture.hasLog("sjow"));
    for (MemoryCell* cell : fixture.cells())
        EXPECT_FALSE(fixture.covered(*cell)) << "every number shows";
    EXPECT_EQ(fixture.label("Step"), "Curent Step :0");
    EXPECT_EQ(fixture.platform().announced.back(), "Curent Step :0");
    const long long wrong = fixture.events().back().frame;
    fixture.wait(1.0);
    EXPECT_TRUE(fixture.cells().empty());
    fixture.framesUntil([&] { return fixture.frameOf("sound", "effect/3") >= 0; });
    EXPECT_EQ(fixture.frameOf("sound", "effect/3") - wrong, 120);
    EXPECT_EQ(fixture.cells().size(), 2u);
}

TEST(NumbersGame, TheCellCountsFollowTheLevelTable) {
    Numbers fixture;
    const std::vector<LevelRow> table = {{-3, 0, 2, 2}, {1, 3, 2, 3},   {4, 5, 3, 4},   {6, 7, 3, 5},
                                         {8, 10, 4, 6}, {11, 15, 5, 7}, {16, 20, 5, 8}, {21, 40, 7, 10}};
    expectLevelTable(table, [&](int level) { return fixture.game().countForLevel(level); });
}

TEST(NumbersGame, TwoCellsSwapOnlyFromLevelEightAndInputOpensInTheFrameTheyArrive) {
    Numbers fixture;
    fixture.begin();
    NumbersGame& game = fixture.game();
    int swaps = 0, tasks = 0;
    for (int level : {7, 8}) {
        for (int task = 0; task < 120; ++task) {
            fixture.dealAt(level);
            std::map<int, Vec3> before; // where each cell stood as the numbers got covered
            fixture.framesUntil([&] {
                if (fixture.frameOf("sound", "effect/5") >= 0) return true;
                for (MemoryCell* cell : fixture.cells())
                    before[cell->getItemId()] = cell->object().position();
                return false;
            });
            if (!game.swapping()) continue;
            ASSERT_EQ(level, 8) << "no swap below level 8";
            fixture.clearEvents();
            ++swaps;
            std::vector<MemoryCell*> moving;
            for (MemoryCell* cell : fixture.cells())
                if (!cell->mayJump) moving.push_back(cell);
            ASSERT_EQ(moving.size(), 2u);
            ASSERT_TRUE(fixture.blocked() && game.swapping());
            const Vec3 start0 = before[moving[0]->getItemId()], start1 = before[moving[1]->getItemId()];
            fixture.framesUntil([&] { return !fixture.blocked(); });
            // Input opens in the very frame both cells land on each other's places.
            EXPECT_EQ(moving[0]->object().position(), start1);
            EXPECT_EQ(moving[1]->object().position(), start0);
            EXPECT_FALSE(game.swapping());
        }
        if (level == 8) tasks = 120;
    }
    // About half of the tasks from level 8 (a draw of 51 or more from 0 to 99).
    EXPECT_GT(swaps, tasks * 35 / 100);
    EXPECT_LT(swaps, tasks * 65 / 100);
}

TEST(NumbersGame, FromLevelEightAboutHalfTheCoveringsSwapAndOnlyASwapKeepsInputClosed) {
    Numbers fixture;
    fixture.begin();
    NumbersGame& game = fixture.game();
    fixture.dealAt(8);
    fixture.framesUntil([&] { return fixture.frameOf("sound", "effect/5") >= 0 && !game.swapping(); });
    constexpr int kCoverings = 400;
    int swaps = 0;
    for (int covering = 0; covering < kCoverings; ++covering) {
        game.coverCells();
        fixture.frames(1);
        const bool swapped = game.swapping();
        swaps += swapped;
        EXPECT_EQ(fixture.blocked(), swapped) << "covering " << covering;
        fixture.framesUntil([&] { return !game.swapping(); });
        EXPECT_FALSE(fixture.blocked()) << "covering " << covering << ": input opens once the cells arrive";
    }
    // A swap follows a draw of 51 or more from 0 to 99: 196 of 400 coverings on average.
    EXPECT_GT(swaps, 150);
    EXPECT_LT(swaps, 245);
}

TEST(NumbersGame, CoveringWhileASwapRunsLeavesInputClosedUntilTheCellsArrive) {
    Numbers fixture;
    fixture.begin();
    NumbersGame& game = fixture.game();
    fixture.dealAt(0); // two cells, no swap of the game's own
    // Far apart, so that a swap started now still runs when the numbers are covered 1.5 s later.
    std::vector<MemoryCell*> cells = fixture.cells();
    ASSERT_EQ(cells.size(), 2u);
    cells[0]->object().setPosition({-3.0f, -3.0f, 0.0f});
    cells[1]->object().setPosition({3.0f, 3.4f, 0.0f});
    game.swapTwoCells();
    fixture.framesUntil([&] { return fixture.frameOf("sound", "effect/5") >= 0; });
    ASSERT_TRUE(game.swapping());
    EXPECT_TRUE(fixture.hasLog("blick off"));
    EXPECT_TRUE(fixture.blocked()) << "cells in motion are never picked";
    fixture.framesUntil([&] { return !game.swapping(); });
    EXPECT_FALSE(fixture.blocked()) << "input opens in the frame the cells arrive";
    EXPECT_EQ(cells[0]->object().position(), Vec3(3.0f, 3.4f, 0.0f));
}

TEST(NumbersGame, ASwapNeedsTwoLiveCellsAndNoOtherSwap) {
    Numbers fixture;
    fixture.begin();
    NumbersGame& game = fixture.game();
    std::vector<MemoryCell*> cells = fixture.cells();
    ASSERT_EQ(cells.size(), 2u);
    game.swapTwoCells();
    EXPECT_TRUE(game.swapping());
    EXPECT_TRUE(fixture.blocked()) << "cells in motion are never picked";
    game.swapTwoCells();
    fixture.frames(1);
    EXPECT_TRUE(fixture.hasLog("swap refused: a swap runs"));
    fixture.framesUntil([&] { return !game.swapping(); });
    EXPECT_FALSE(fixture.blocked()) << "the task waits for an answer: input opens again";

    cells[0]->removeFromBoard();
    game.swapTwoCells(); // one live cell: a search for a second one would never end
    fixture.frames(1);
    EXPECT_TRUE(fixture.hasLog("swap refused: fewer than two cells"));
    game.removeAll();
    fixture.frames(1);
    fixture.clearEvents();
    game.swapTwoCells(); // none
    fixture.frames(1);
    EXPECT_TRUE(fixture.hasLog("swap refused: fewer than two cells"));
    EXPECT_FALSE(game.swapping());
}

TEST(NumbersGame, CellsJumpApartUntilNoneOverlapButSwappedCellsStay) {
    // Crowded fields over many seeded tasks: every cell ends on a free place of the jump range.
    for (std::uint64_t seed : {1, 5, 9}) {
        Numbers crowded(seed);
        crowded.begin();
        NumbersGame& game = crowded.game();
        int jumps = 0;
        for (int task = 0; task < 200; ++task) {
            crowded.dealAt(21 + task % 10); // 7 to 10 cells
            // Covered (and swapped, now and then, while the two moving cells may cross each other).
            crowded.framesUntil(
                [&] { return crowded.frameOf("sound", "effect/5") >= 0 && !game.swapping(); });
            crowded.wait(0.25); // the last jumps settle
            for (const std::string& line : crowded.logLines())
                jumps += line == "replace";
            ASSERT_TRUE(crowded.apart()) << "seed " << seed << " task " << task;
            for (MemoryCell* cell : crowded.cells()) {
                Vec3 at = cell->object().position();
                ASSERT_TRUE(at.x >= -3.0f && at.x <= 3.0f && at.y >= -3.3f && at.y <= 5.0f);
            }
        }
        EXPECT_GT(jumps, 100) << "crowded fields make cells jump";
    }

    Numbers fixture;
    fixture.begin();
    NumbersGame& game = fixture.game();
    // A swapped cell never jumps again, even when another cell lands on it (a task of 3 or 4 cells).
    fixture.dealAt(5);
    fixture.waitForInput();
    game.swapTwoCells();
    fixture.framesUntil([&] { return !game.swapping(); });
    std::vector<MemoryCell*> swapped, others;
    for (MemoryCell* cell : fixture.cells())
        (cell->mayJump ? others : swapped).push_back(cell);
    ASSERT_EQ(swapped.size(), 2u);
    const Vec3 kept = swapped[0]->object().position();
    others[0]->object().setPosition(kept + Vec3(0.2f, 0.0f, 0.0f));
    fixture.wait(0.3);
    EXPECT_EQ(swapped[0]->object().position(), kept);
    EXPECT_NE(others[0]->object().position(), kept + Vec3(0.2f, 0.0f, 0.0f));
    EXPECT_TRUE(fixture.apart());
}

TEST(NumbersGame, NoCellEverStandsUnderTheBackButtonTheTitleOrTheStepChip) {
    // Tasks of every level (crowded ones jump a lot, from level 8 two cells swap), looked at in every
    // frame from their creation until the cells are covered and settled: no cell's disc reaches under
    // a control drawn over the field.
    constexpr float kRadius = 0.65f; // the cell's disc, world units
    int tasks = 0, jumps = 0;
    for (std::uint64_t seed : {203, 7, 42}) {
        Numbers fixture(seed);
        fixture.begin();
        NumbersGame& game = fixture.game();
        std::vector<std::pair<std::string, CanvasRect>> controls;
        for (const char* name : {"Back", "Title", "Step"}) {
            SceneObject* control = fixture.engine().find(name);
            ASSERT_NE(control, nullptr) << name;
            controls.emplace_back(name, UiFrame::of(*control).bounds());
        }
        auto expectClear = [&](int level) {
            for (MemoryCell* cell : fixture.cells()) {
                const Vec3 at = cell->object().position();
                const Vec2 canvas{400.0f + at.x * 100.0f, 640.0f - at.y * 100.0f}; // pixels, y down
                for (const auto& [name, r] : controls) {
                    const Vec2 nearest =
                        glm::clamp(canvas, Vec2(r.x, r.y), Vec2(r.x + r.width, r.y + r.height));
                    ASSERT_GT(glm::distance(canvas, nearest), kRadius * 100.0f)
                        << "seed " << seed << " level " << level << ": a cell at (" << at.x << ", " << at.y
                        << ") under " << name;
                }
            }
        };
        for (int task = 0; task < 170; ++task, ++tasks) {
            fixture.dealAt(task % 31); // 2 to 10 cells; swaps from level 8
            for (int frame = 0; frame < 600; ++frame) {
                fixture.frames(1);
                expectClear(game.level);
                if (frame > 105 && fixture.frameOf("sound", "effect/5") >= 0 && !game.swapping()) break;
            }
            for (const std::string& line : fixture.logLines())
                jumps += line == "replace";
        }
    }
    EXPECT_GE(tasks, 500);
    EXPECT_GT(jumps, 500) << "the cells jumped often enough to have landed anywhere";
}
