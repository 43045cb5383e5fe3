// The number fifteen game through its own scene: start, slides by touches, the timer, the win with its
// texts, stored time and voice, the keys and buttons that leave.
#include "FifteenBoardHelpers.h"
#include "engine/drawing/SpriteView.h"
#include "engine/ui/TextLabel.h"
#include "game/fifteen/FifteenNumber.h"
#include "game/fifteen/PuzzleTile.h"
#include "game/scenes/SceneTable.h"
#include "support/SceneFixture.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

using fifteen::FifteenNumber;
using fifteen_test::readBoard;

namespace {

/// The scene "15", entered from a scene that holds the sound player, with the shuffle's clock fixed.
class NumberGame : public SceneFixture {
  public:
    // The stored time and the clock are in place before scene 5 loads, so the game finds them from
    // its first frame. The lambda copies the clock value because the parameter is gone once the
    // constructor returns.
    explicit NumberGame(std::optional<int> storedTime = std::nullopt, std::int64_t clock = 1234567)
        : SceneFixture(fifteen_test::fifteenScenes(), 1) {
        resetRunState();
        if (storedTime) store().setInt("time", *storedTime);
        engine().setClock([clock] { return clock; });
        frames(1);
        engine().loadScene(5);
        frames(2);
    }
    FifteenNumber& game() { return *engine().find("Game")->getComponent<FifteenNumber>(); }
    bool shown(TextLabel* label) { return label->object().activeInHierarchy(); }
    // An ASSERT that fails in here ends only this helper; the calling test goes on.
    void startBoard() {
        press("Start");
        ASSERT_EQ(game().tiles.size(), 16u);
    }
    /// The cell the gap stands on.
    int gapCell() { return readBoard(game().tiles, game().homeCells)[15]; }
};

// Cells are numbered in reading order from the top left, so row 1, column 2 is cell 6.
Vec3 cellPosition(FifteenNumber& game, int row, int column) {
    return game.homeCells[row * 4 + column];
}

} // namespace

TEST(FifteenNumber, TheSceneOpensWaitingWithItsVoiceAndStartBuildsAShuffledBoard) {
    NumberGame fixture;
    FifteenNumber& game = fixture.game();
    EXPECT_EQ(fixture.sounds(), std::vector<std::string>{"phrase/0"});
    EXPECT_EQ(fixture.engine().findWithTag("Image_Puzzle").size(), 0u);
    EXPECT_TRUE(fixture.shown(game.info));
    EXPECT_FALSE(fixture.shown(game.timeText));

    fixture.startBoard();
    EXPECT_FALSE(fixture.engine().find("Start")) << "the start button hides during a game";
    EXPECT_TRUE(fixture.shown(game.timeText));
    for (TextLabel* label : {game.info, game.winText, game.winTextTimeCount, game.winTextLastTimeCount})
        EXPECT_FALSE(fixture.shown(label));
    EXPECT_EQ(fixture.engine().find("PuzzlesConteiner"), game.board);
    EXPECT_EQ(game.emptyTile, game.tiles[15]);
    EXPECT_EQ(game.emptyTile->object().tag, "Empty");
    // One tile plus 0.11, about 1.443. That lies between the distance to a direct neighbour
    // (1.333) and to a diagonal one (1.886), which is the line the touches in the next test
    // follow.
    EXPECT_NEAR(game.reach, 4.0f / 3.0f + 0.11f, 1e-5f);
    std::vector<int> cellOf = readBoard(game.tiles, game.homeCells);
    // The deal must leave no tile at home, the empty one included.
    for (int tile = 0; tile < 16; ++tile)
        EXPECT_NE(cellOf[tile], tile);
    // The parity rule is worked out in the test helpers, apart from the game's own shuffle, so it
    // can catch a deal that no sequence of slides could solve.
    EXPECT_TRUE(fifteen_test::solvableByInversions(cellOf));
}

TEST(FifteenNumber, OnlyDirectNeighboursOfTheGapSlideIntoIt) {
    struct Case {
        const char* label;
        int rows, columns; // from the gap
        bool moves;
    };
    const Case cases[] = {
        {"diagonal", 1, 1, false},
        {"two along the row", 0, 2, false},
        {"two along the column", 2, 0, false},
        {"the gap itself", 0, 0, false},
        {"beside it", 0, 1, true},
        {"above or below it", 1, 0, true},
    };
    // Each case gets a game of its own, so a slide in one cannot move the gap for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        NumberGame fixture;
        fixture.startBoard();
        FifteenNumber& game = fixture.game();
        fixture.clearEvents();
        const int gap = fixture.gapCell();
        // The offset is turned round where it would leave the board: two rows from a gap in row 2
        // would be row 4, so row 0 is used. With offsets of at most 2 on four rows, one of the two
        // directions always fits.
        const int row = gap / 4 + (gap / 4 + c.rows <= 3 ? c.rows : -c.rows);
        const int column = gap % 4 + (gap % 4 + c.columns <= 3 ? c.columns : -c.columns);
        const int cell = row * 4 + column;
        std::vector<int> before = readBoard(game.tiles, game.homeCells);
        // The board maps tile to cell, so the tile on a given cell is found by searching for the
        // cell and taking its index.
        int touched = static_cast<int>(std::find(before.begin(), before.end(), cell) - before.begin());
        Vec3 target = cellPosition(game, row, column);
        // Only the press is sent here. The sound and the gap's move are checked before any
        // release, so a slide has to begin on touch down.
        fixture.down(target.x, target.y);
        if (!c.moves) {
            fixture.up(target.x, target.y);
            // Long enough for a slide started by mistake to finish and show up in the board.
            fixture.wait(1.0);
            EXPECT_EQ(readBoard(game.tiles, game.homeCells), before);
            EXPECT_TRUE(fixture.sounds().empty());
            continue;
        }
        EXPECT_EQ(fixture.sounds(), std::vector<std::string>{"effect/6"});
        EXPECT_EQ(game.emptyTile->object().position(), game.homeCells[cell]) << "the gap moves at once";
        // The tile slides: the rest of the way falls to five sixths each frame, then it is set on the cell.
        SceneObject& tile = game.tiles[touched]->object();
        const Vec3 gapPosition = game.homeCells[gap];
        float left = glm::distance(tile.position(), gapPosition);
        // The press has already run the first step: five sixths of 4/3 leaves 1.111 still to go.
        EXPECT_NEAR(left, (5.0f / 6.0f) * 4.0f / 3.0f, 1e-4f);
        // An exact comparison can end this loop because the tile is finally set on the cell;
        // shrinking by a sixth each frame would only bring it closer. The distances run 1.111,
        // 0.926, 0.772 and so on down to 0.104, from where the next step would be 0.087, inside
        // the 0.1 limit.
        while (tile.position() != gapPosition) {
            fixture.frames(1);
            float now = glm::distance(tile.position(), gapPosition);
            if (now != 0.0f)
                EXPECT_NEAR(now, left * 5.0f / 6.0f, 1e-4f);
            else
                EXPECT_LE(left, 0.1f * 6.0f / 5.0f + 1e-4f) << "set on the cell once within 0.1";
            left = now;
        }
        // The tile reaches its cell before it is back at full size, so the scale is checked only
        // after this wait.
        fixture.wait(0.5);
        std::vector<int> after = before;
        // Only the touched tile and the gap may trade cells; comparing the whole board shows that
        // the other tiles stayed put.
        std::swap(after[touched], after[15]);
        EXPECT_EQ(readBoard(game.tiles, game.homeCells), after);
        EXPECT_EQ(tile.localScale(), Vec3(1.0f)) << "back at rest size";
    }
}

TEST(FifteenNumber, ATouchOnASlidingTileIsIgnored) {
    NumberGame fixture;
    fixture.startBoard();
    FifteenNumber& game = fixture.game();
    const int gap = fixture.gapCell();
    // Stays within the row: a gap in column 0, such as cell 4, takes the tile on its right (cell
    // 5), and any other gap the one on its left.
    const int neighbour = gap % 4 > 0 ? gap - 1 : gap + 1; // beside the gap in its row
    std::vector<int> before = readBoard(game.tiles, game.homeCells);
    fixture.clearEvents();
    Vec3 at = game.homeCells[neighbour];
    fixture.tap(at.x, at.y);
    // Touch the sliding tile again, wherever it is now, twice during its slide.
    int touched = static_cast<int>(std::find(before.begin(), before.end(), neighbour) - before.begin());
    for (int again = 0; again < 2; ++again) {
        // Read anew for each tap, since the tile has moved on since the last one.
        Vec3 sliding = game.tiles[touched]->object().position();
        fixture.tap(sliding.x, sliding.y);
    }
    fixture.wait(1.0);
    // One sound for three taps: an accepted second touch would have added another "effect/6".
    EXPECT_EQ(fixture.sounds(), std::vector<std::string>{"effect/6"});
    std::vector<int> after = before;
    std::swap(after[touched], after[15]);
    EXPECT_EQ(readBoard(game.tiles, game.homeCells), after) << "every tile on its own cell";
}

TEST(FifteenNumber, TheTimerCountsWholeSecondsNeverAheadOfTheClock) {
    NumberGame fixture;
    fixture.startBoard();
    FifteenNumber& game = fixture.game();
    // Each counted second drops its excess, so it takes 60 or 61 frames of 1/60 s.
    for (int frame = 0; frame < 12 * 61; ++frame) {
        fixture.frames(1);
        const int elapsed = frame + 2; // the start button's release frame counted too
        // Together the two bounds say that a second takes at least 60 frames and at most 61, with
        // up to one further second of lag allowed by the lower bound.
        ASSERT_LE(game.elapsedSeconds * 60.0f, static_cast<float>(elapsed)) << frame;
        ASSERT_GE(game.elapsedSeconds * 61.0f, static_cast<float>(elapsed - 61)) << frame;
    }
    // The loop ends at 733 elapsed frames. The upper bound allows at most 733 / 60 = 12.2 and the
    // lower one asks for at least 672 / 61 = 11.02, so 12 is the only whole number left.
    EXPECT_EQ(game.elapsedSeconds, 12.0f);
    EXPECT_EQ(game.timeText->text, "TIME :12");
}

TEST(FifteenNumber, AWinShowsTheTimesKeepsTheLongestAndSpeaks) {
    struct Case {
        std::optional<int> stored;
        int seconds;
        const char* lastShown;
        int storedAfter;
    };
    const Case cases[] = {
        {std::nullopt, 37, "YOU LAST TIME IS : 0", 37},
        {37, 25, "YOU LAST TIME IS : 37", 37},
        {37, 40, "YOU LAST TIME IS : 37", 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // The clock differs from case to case, so each one is dealt from its own seed.
        NumberGame fixture(c.stored, 1000 + c.seconds);
        fixture.startBoard();
        FifteenNumber& game = fixture.game();
        // Leaves one move undone, so that the win can be set off at a chosen second.
        std::vector<int> last = fifteen_test::solveByTouches(fixture, game, 1);
        // The wait below looks for an exact second, which would never come if the solving had
        // already run past it.
        ASSERT_LT(game.elapsedSeconds, static_cast<float>(c.seconds))
            << "the solve took too long for this case";
        ASSERT_TRUE(
            fixture.runUntil([&] { return game.elapsedSeconds == static_cast<float>(c.seconds); }, 60.0));
        // Also drops any earlier write of the stored time, so the "pref" check below sees only
        // what the win does.
        fixture.clearEvents();
        fifteen_test::touchCell(fixture, game, last.at(0));
        ASSERT_TRUE(fixture.runUntil([&] { return !game.acceptsInput; }, 2.0)) << "no win";
        fixture.frames(1);

        EXPECT_EQ(game.winTextTimeCount->text, "YOU TIME IS : " + std::to_string(c.seconds));
        EXPECT_EQ(game.winTextLastTimeCount->text, c.lastShown);
        EXPECT_EQ(fixture.store().getInt("time", -1), c.storedAfter);
        // A write is expected only when the stored value changes: 25 seconds against a stored 37
        // leaves no event, while 40 does. With nothing stored, the old value counts as 0.
        EXPECT_EQ(fixture.frameOf("pref", "time") >= 0, c.storedAfter != c.stored.value_or(0));
        EXPECT_EQ(fixture.sounds(), (std::vector<std::string>{"effect/6", "phrase/1"}));
        EXPECT_TRUE(fixture.hasLog("Text"));
        for (TextLabel* label : {game.winText, game.info, game.winTextTimeCount, game.winTextLastTimeCount})
            EXPECT_TRUE(fixture.shown(label));
        EXPECT_FALSE(fixture.shown(game.timeText));
        EXPECT_EQ(fixture.engine().find("PuzzlesConteiner"), nullptr) << "the board is removed";
        EXPECT_TRUE(fixture.engine().findWithTag("Image_Puzzle").empty());
        EXPECT_TRUE(fixture.engine().findWithTag("Empty").empty());
        ASSERT_NE(fixture.engine().find("Start"), nullptr) << "the start button is back";

        // The escape key does nothing after the win.
        fixture.clearEvents();
        fixture.back();
        fixture.frames(2);
        EXPECT_TRUE(fixture.sceneLoads().empty());
        EXPECT_TRUE(fixture.sounds().empty());
    }
}

TEST(FifteenNumber, StartingAgainAfterAWinDealsANewBoardAndCountsFromZero) {
    NumberGame fixture;
    fixture.startBoard();
    FifteenNumber& game = fixture.game();
    fifteen_test::solveByTouches(fixture, game);
    ASSERT_TRUE(fixture.runUntil([&] { return !game.acceptsInput; }, 2.0));
    fixture.frames(1);
    const float firstTime = game.elapsedSeconds;
    // The timer holds whole seconds, so this means at least 3. The "TIME :2" read in the second
    // game therefore cannot be left over from the first.
    ASSERT_GT(firstTime, 2.0f);

    fixture.startBoard();
    EXPECT_NE(fixture.engine().find("PuzzlesConteiner"), nullptr);
    // Fifteen, not sixteen, because the empty tile is tagged "Empty"; tiles left from the first
    // board would raise the count.
    EXPECT_EQ(fixture.engine().findWithTag("Image_Puzzle").size(), 15u);
    for (TextLabel* label : {game.winText, game.info, game.winTextTimeCount, game.winTextLastTimeCount})
        EXPECT_FALSE(fixture.shown(label));
    EXPECT_EQ(game.timeText->text, "TIME :0");
    // About 126 frames: past the 122 that two counted seconds may need, and well short of the 180
    // for a third.
    fixture.wait(2.1);
    EXPECT_EQ(game.timeText->text, "TIME :2");
    // Input is back: the escape key leaves again.
    fixture.clearEvents();
    fixture.back();
    fixture.frames(1);
    EXPECT_EQ(fixture.sounds(), std::vector<std::string>{"effect/2"});
    EXPECT_EQ(fixture.sceneLoads(), std::vector<int>{1});
}

// Both ways out lead to scene 1 whether or not a board is in play; they differ only in their
// sound.
TEST(FifteenNumber, TheEscapeKeyAndTheBackButtonLeaveForTheMenu) {
    struct Case {
        const char* label;
        bool playing;
        bool button;
        const char* sound;
    };
    const Case cases[] = {
        {"escape while waiting", false, false, "effect/2"},
        {"escape while playing", true, false, "effect/2"},
        {"back button while waiting", false, true, "effect/12"},
        {"back button while playing", true, true, "effect/12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        NumberGame fixture;
        if (c.playing) fixture.startBoard();
        fixture.clearEvents();
        if (c.button)
            fixture.press("Back");
        else
            fixture.back();
        fixture.frames(1);
        EXPECT_EQ(fixture.sounds(), std::vector<std::string>{c.sound});
        EXPECT_EQ(fixture.sceneLoads(), std::vector<int>{1});
    }
}

TEST(FifteenNumber, AMissingNumberFaceStopsTheScenesCheckWithAMessage) {
    namespace fs = std::filesystem;
    ScratchFolder scratch("fifteen-faces");
    const fs::path root = scratch.path();
    fs::create_directories(root / "Numbers");
    // Copies faces 0 to 14 into an otherwise empty folder, so that the set is short by just its
    // last face.
    for (int k = 0; k < 15; ++k) // face 15 left out
        fs::copy_file(fs::path(TEST_ASSETS) / "Numbers" / (std::to_string(k) + ".svg"),
                      root / "Numbers" / (std::to_string(k) + ".svg"));
    AssetLoader assets(root.string());
    // The asset loader is the one service supplied; the check has to reach its verdict without the
    // others.
    EngineServices services{nullptr, nullptr, nullptr, &assets};
    // The entry looked up next is a pointer, so the list it comes from is kept in a variable of
    // its own until the check is done.
    const SceneList scenes = fifteen_test::fifteenScenes();
    const SceneEntry* scene = scenes.byIndex(5);
    ASSERT_NE(scene, nullptr);
    try {
        Engine::checkScene(*scene, services);
        ADD_FAILURE() << "the scene was built without its faces";
    } catch (const AssetError& error) {
        // Only the folder's name is looked for, which leaves the rest of the message free to
        // change.
        EXPECT_NE(std::string(error.what()).find("Numbers"), std::string::npos) << error.what();
    }
}
