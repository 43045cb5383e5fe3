// The fifteen boards with keys and pads: an arrow slides the tile on the far side of the gap into it
// (Up moves the tile under the gap up), an arrow with no tile that way does nothing and sounds nothing,
// and a whole board is solved with arrows or the D-pad alone.
#include "FifteenBoardHelpers.h"
#include "engine/drawing/SpriteView.h"
#include "game/fifteen/PictureGame.h"
#include "game/fifteen/FifteenNumber.h"
#include "game/scenes/SceneTable.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

using fifteen::PictureGame;
using fifteen::FifteenBoard;
using fifteen::FifteenNumber;

namespace {

/// A fifteen scene with the helpers of these tests.
class FifteenScene : public fifteen_test::FifteenScene {
  public:
    using fifteen_test::FifteenScene::FifteenScene;
    FifteenBoard& board() { return *engine().find("Game")->getComponent<FifteenBoard>(); }
    Vec3 gap() { return board().emptyTile->object().position(); }
    /// The tile standing at `at`, if one does.
    SpriteView* tileAt(Vec3 at) {
        for (SpriteView* tile : board().tiles)
            if (tile != board().emptyTile && glm::distance(tile->object().position(), at) < 1e-4f) return tile;
        return nullptr;
    }
    /// An arrow, and time for its slide.
    void arrow(const std::string& name) {
        key(name);
        wait(0.6);
    }
};

/// The D-pad's button for an arrow.
std::string padFor(const std::string& arrow) { return "Dpad" + arrow; }

} // namespace

TEST(FifteenKeys, UpMovesTheTileUnderTheGapUpAndDoesNothingWithTheGapInTheBottomRow) {
    FifteenScene fixture(5);
    fixture.pressByKeys("Start");
    ASSERT_EQ(fixture.board().tiles.size(), 16u);
    const float cell = fixture.board().reach - 0.11f;

    // Down slides the tile above the gap down, so the gap climbs to the top row.
    for (int i = 0; i < 3; ++i) fixture.arrow("Down");
    Vec3 gap = fixture.gap();
    ASSERT_EQ(fixture.tileAt(gap + Vec3(0.0f, cell, 0.0f)), nullptr) << "the gap is in the top row";
    SpriteView* under = fixture.tileAt(gap - Vec3(0.0f, cell, 0.0f));
    ASSERT_NE(under, nullptr);
    fixture.clearEvents();
    fixture.arrow("Up");
    EXPECT_NEAR(glm::distance(under->object().position(), gap), 0.0f, 1e-4f) << "the tile under the gap went up";
    EXPECT_NEAR(fixture.gap().y, gap.y - cell, 1e-4f);
    EXPECT_FALSE(fixture.sounds().empty()) << "a slide by key sounds as one by touch";

    for (int i = 0; i < 3; ++i) fixture.arrow("Up");
    gap = fixture.gap();
    ASSERT_EQ(fixture.tileAt(gap - Vec3(0.0f, cell, 0.0f)), nullptr) << "the gap is in the bottom row";
    std::vector<int> before = fifteen_test::readBoard(fixture.board().tiles, fixture.board().homeCells);
    const std::string focus = fixture.focused();
    fixture.clearEvents();
    fixture.arrow("Up");
    fixture.arrow("DpadUp");
    EXPECT_EQ(fifteen_test::readBoard(fixture.board().tiles, fixture.board().homeCells), before);
    EXPECT_TRUE(fixture.sounds().empty());
    EXPECT_TRUE(fixture.logLines().empty());
    EXPECT_EQ(fixture.focused(), focus) << "the board keeps the arrows: the focus stays";
}

TEST(FifteenKeys, ThePictureIsSolvedWithArrowsAndWithTheDpad) {
    for (bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "D-pad" : "arrows");
        FifteenScene fixture(7);
        std::vector<int> touches =
            fifteen_test::solve(fifteen_test::readBoard(fixture.board().tiles, fixture.board().homeCells));
        ASSERT_FALSE(touches.empty());
        for (int cell : touches) {
            ASSERT_NE(fixture.tileAt(fixture.board().homeCells[cell]), nullptr);
            const std::string arrow = fifteen_test::arrowInto(fixture.board(), cell);
            fixture.arrow(pad ? padFor(arrow) : arrow);
        }
        fixture.wait(1.0);
        std::vector<std::string> lines = fixture.logLines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "True"), lines.end()) << "the picture is whole";
        EXPECT_FALSE(static_cast<PictureGame&>(fixture.board()).acceptsInput);
    }
}
