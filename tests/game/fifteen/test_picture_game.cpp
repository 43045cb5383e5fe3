// The picture fifteen game: the board dealt over the picture as the scene starts, the black gap, the
// log line of every move, the win, and tiles that keep their cell's size on a scaled board.
#include "FifteenBoardHelpers.h"
#include "engine/drawing/SpriteView.h"
#include "game/fifteen/PictureGame.h"
#include "game/scenes/SceneTable.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

using fifteen::PictureGame;
using fifteen_test::readBoard;

namespace {

// The gap tile is black while the puzzle is unsolved and white once the win reveals the last
// piece.
const Color kBlack{0.0f, 0.0f, 0.0f, 255.0f};
const Color kWhite{255.0f, 255.0f, 255.0f, 255.0f};

/// A scene with the games' camera and a picture game on `picture` (none: a missing texture).
class PictureBoardScene : public SceneFixture {
  public:
    // The clock is fixed before the first frame because the board is dealt as the scene starts and
    // the deal is seeded from the clock. A constant value therefore gives the same board on every
    // run.
    explicit PictureBoardScene(const Image* picture, std::int64_t clock = 99)
        : SceneFixture(scenes(picture), 1) {
        resetRunState();
        engine().setClock([clock] { return clock; });
        frames(1);
    }
    PictureGame& game() { return *engine().find("Game")->getComponent<PictureGame>(); }

  private:
    static SceneList scenes(const Image* picture) {
        SceneList list;
        // Only the pointer is captured, so the image has to outlive the fixture.
        list.add({0, {"Test"}, [picture](Engine& engine) {
                      fifteen_test::addCamera(engine);
                      engine.createObject("Game").addComponent<PictureGame>().picture = picture;
                  }});
        // The escape key loads scene 1, so the list needs an entry there even though it builds
        // nothing.
        list.add({1, {"Main"}, [](Engine&) {}});
        return list;
    }
};

/// The game's own scene "Picture", entered from a scene with the sound player.
class PictureScene : public SceneFixture {
  public:
    // The first frame runs the opening scene. The two after loadScene carry out the load and then
    // give the picture scene its own first frame, which deals the board.
    PictureScene() : SceneFixture(fifteen_test::fifteenScenes(), 1) {
        resetRunState();
        engine().setClock([] { return 2024; });
        frames(1);
        engine().loadScene(7);
        frames(2);
    }
    PictureGame& game() { return *engine().find("Game")->getComponent<PictureGame>(); }
};

// Each move logs exactly "True" or "False", with "True" for the one that completes the picture.
// The number of results is therefore the number of moves since the last clearEvents.
std::vector<std::string> moveResults(const SceneFixture& fixture) {
    std::vector<std::string> results;
    for (const std::string& line : fixture.logLines())
        if (line == "True" || line == "False") results.push_back(line);
    return results;
}

} // namespace

TEST(PictureGame, SolvingThePictureLogsEveryMoveAndShowsTheLastPiece) {
    PictureScene fixture;
    PictureGame& game = fixture.game();
    ASSERT_EQ(game.tiles.size(), 16u);
    EXPECT_EQ(game.emptyTile, game.tiles[15]);
    EXPECT_EQ(game.emptyTile->color, kBlack);
    EXPECT_EQ(game.emptyTile->object().tag, "Empty");
    EXPECT_EQ(game.emptyTile->object().name, "part15");
    // cellOf[tile] is the cell a tile lies on, so a solved board would read 0, 1, 2 and so on up
    // to 15.
    std::vector<int> cellOf = readBoard(game.tiles, game.homeCells);
    EXPECT_TRUE(fifteen_test::solvableByInversions(cellOf));
    for (int tile = 0; tile < 16; ++tile)
        EXPECT_NE(cellOf[tile], tile);

    fixture.clearEvents();
    // The final touch is held back and returned, so the state just before the win can be checked
    // first.
    std::vector<int> last = fifteen_test::solveByTouches(fixture, game, 1);
    fixture.wait(1.0);
    std::vector<std::string> beforeLast = moveResults(fixture);
    ASSERT_FALSE(beforeLast.empty());
    EXPECT_EQ(std::count(beforeLast.begin(), beforeLast.end(), "False"),
              static_cast<long>(beforeLast.size()));
    EXPECT_EQ(game.emptyTile->color, kBlack) << "still black before the picture is whole";

    fifteen_test::touchCell(fixture, game, last.at(0));
    fixture.wait(1.0);
    std::vector<std::string> results = moveResults(fixture);
    // Exactly one more line shows that the last touch made one move and that nothing else was
    // logged.
    ASSERT_EQ(results.size(), beforeLast.size() + 1);
    EXPECT_EQ(results.back(), "True");
    EXPECT_EQ(game.emptyTile->color, kWhite);
    EXPECT_FALSE(game.acceptsInput);
    EXPECT_TRUE(fixture.sounds().empty()) << "the picture game makes no sound of its own";
    for (int tile = 0; tile < 16; ++tile)
        EXPECT_EQ(game.tiles[tile]->object().position(), game.homeCells[tile]);

    // Won: the picture stays, touches and the escape key are ignored.
    fixture.clearEvents();
    // With the gap home in cell 15, cells 14 (left of it) and 11 (above it) would be legal moves
    // on a board still in play. Cell 10 is only diagonal to it.
    for (int cell : {14, 11, 10}) {
        Vec3 at = game.homeCells[cell];
        fixture.tap(at.x, at.y);
    }
    fixture.back();
    fixture.wait(0.5);
    EXPECT_TRUE(fixture.logLines().empty());
    EXPECT_TRUE(fixture.sceneLoads().empty());
    // Fifteen, not sixteen, because the gap tile carries the tag "Empty" instead.
    EXPECT_EQ(fixture.engine().findWithTag("Image_Puzzle").size(), 15u);
    for (int tile = 0; tile < 16; ++tile)
        EXPECT_EQ(game.tiles[tile]->object().position(), game.homeCells[tile]);
}

TEST(PictureGame, MovedTilesKeepTheirCellSizeOnABoardScaledToCover) {
    static const Image wide{"test/wide", "", 1000, 800, {}}; // lower than the screen: cover scale 1.6
    PictureBoardScene fixture(&wide);
    PictureGame& game = fixture.game();
    // 1.8 times the cover scale 1.6 gives 2.88 units. Width and height are both compared with it,
    // so the tiles must stay square although the picture is not.
    const float cell = 1.8f * 1.6f;
    std::vector<int> touches = fifteen_test::solve(readBoard(game.tiles, game.homeCells));
    ASSERT_GE(touches.size(), 6u);
    for (int i = 0; i < 6; ++i)
        fifteen_test::touchCell(fixture, game, touches[i]);
    fixture.wait(1.0);
    // Six results prove that every touch moved a tile. Without this, the size check could pass on
    // tiles that never left their dealt cells.
    ASSERT_EQ(moveResults(fixture).size(), 6u);
    // Tile 15 is the gap and is left out.
    for (int tile = 0; tile < 15; ++tile) {
        Bounds bounds = game.tiles[tile]->worldBounds();
        EXPECT_NEAR(bounds.size().x, cell, 1e-4f) << "tile " << tile;
        EXPECT_NEAR(bounds.size().y, cell, 1e-4f) << "tile " << tile;
    }
}

TEST(PictureGame, AMissingPictureBuildsNoBoardButTheEscapeKeyStillLeaves) {
    PictureBoardScene fixture(nullptr);
    EXPECT_TRUE(fixture.engine().findWithTag("Image_Puzzle").empty());
    bool reported = false;
    for (const std::string& line : fixture.logLines())
        reported = reported || line.find("texture") != std::string::npos;
    EXPECT_TRUE(reported) << "the argument error is logged";
    // A touch where the board would have been must do nothing, and in particular must not stop the
    // escape key from working afterwards.
    fixture.tap(0.0f, 0.0f);
    fixture.back();
    fixture.frames(1);
    // Events were not cleared, so the list opens with the fixture's own load of scene 0, and the 1
    // comes from the escape key.
    EXPECT_EQ(fixture.sceneLoads(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(fixture.sounds().empty());
}
