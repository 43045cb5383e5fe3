// How the two fifteen scenes are dressed: the picture board framed on a backdrop of its own (drawn
// between the picture it is cut from and the tiles), every picture tile with its edge, the number
// board on its tray, and every label in the game's rimmed white type.
#include "FifteenBoardHelpers.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/SpriteView.h"
#include "engine/ui/TextLabel.h"
#include "game/fifteen/FifteenNumber.h"
#include "game/fifteen/PictureGame.h"
#include "game/scenes/SceneTable.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using fifteen::FifteenNumber;
using fifteen::PictureGame;

namespace {

/// A fifteen scene with the helpers of these tests.
class FifteenScene : public fifteen_test::FifteenScene {
  public:
    using fifteen_test::FifteenScene::FifteenScene;

    /// The world's draw order: for each item, its image's path ("" for a plain quad or a text), with
    /// " whole" where it shows all of its image rather than a piece.
    std::vector<std::string> drawOrder() {
        DrawList list;
        engine().collectDrawList(list);
        std::vector<std::string> order;
        for (const DrawItem& item : list.world) {
            std::string label = item.image ? item.image->path : std::string();
            if (item.image && item.source.width == static_cast<float>(item.image->width)) label += " whole";
            order.push_back(label);
        }
        return order;
    }
};

std::size_t firstOf(const std::vector<std::string>& order, const std::string& path) {
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), path) - order.begin());
}
std::size_t lastOf(const std::vector<std::string>& order, const std::string& path) {
    auto found = std::find(order.rbegin(), order.rend(), path);
    return found == order.rend() ? order.size() : static_cast<std::size_t>(order.rend() - found - 1);
}

void expectGameType(SceneFixture& fixture) {
    int labels = 0;
    for (SceneObject* root : fixture.engine().roots())
        for (SceneObject* object : root->children())
            if (auto* label = object->getComponent<TextLabel>()) {
                ++labels;
                EXPECT_TRUE(label->bold) << object->name;
                EXPECT_EQ(label->color, Color(1.0f)) << object->name;
                EXPECT_GE(label->rimPixels, 3.0f) << object->name;
                EXPECT_NEAR(label->rimColor.r, 0x2B / 255.0f, 1e-6f) << object->name;
            }
    EXPECT_GT(labels, 0);
}

} // namespace

TEST(PictureSceneLook, TheBoardStandsFramedOnItsOwnBackdropAndEveryTileHasAnEdge) {
    FifteenScene fixture(7);
    PictureGame& game = *fixture.engine().find("Game")->getComponent<PictureGame>();
    ASSERT_EQ(game.tiles.size(), 16u);
    for (SpriteView* tile : game.tiles) {
        SceneObject* edge = tile->object().findChild("Frame");
        ASSERT_NE(edge, nullptr);
        auto* view = edge->getComponent<SpriteView>();
        EXPECT_EQ(view->sprite->name(),
                  tile == game.emptyTile ? "art/fifteen/hole_slot" : "art/fifteen/tile_frame");
        EXPECT_EQ(view->sortingOrder, tile->sortingOrder) << "it follows its tile's order";
        EXPECT_LT(edge->position().z, tile->object().position().z) << "nearer, so drawn after its tile";
        // drawn at the tile's own size
        Vec2 drawn = view->sprite->worldSize() * Vec2(edge->localScale());
        EXPECT_NEAR(drawn.x, tile->sprite->worldSize().x, 1e-4f);
        EXPECT_NEAR(drawn.y, tile->sprite->worldSize().y, 1e-4f);
    }

    // The whole picture still lies behind, but the scene's backdrop and the tray cover it, and the
    // tiles (cut from the same picture) and their edges come after both.
    std::vector<std::string> order = fixture.drawOrder();
    const std::size_t picture = firstOf(order, "art/fifteen/picture whole");
    const std::size_t backdrop = firstOf(order, "art/fifteen/background whole");
    const std::size_t tray = firstOf(order, "art/fifteen/picture_tray whole");
    ASSERT_LT(tray, order.size());
    EXPECT_LT(picture, backdrop);
    EXPECT_LT(backdrop, tray);
    EXPECT_LT(tray, firstOf(order, "art/fifteen/picture")); // the first tile
    EXPECT_LT(lastOf(order, "art/fifteen/picture"), firstOf(order, "art/fifteen/tile_frame whole"));
    expectGameType(fixture);
}

namespace {

bool sameQuad(const DrawItem& a, const DrawItem& b) {
    for (int k = 0; k < 4; ++k)
        if (glm::distance(a.corners[k], b.corners[k]) > 1e-3f) return false;
    return true;
}

/// Looks at one frame of the picture board as drawn: every frame (and the hole's slot) comes after the
/// tile piece it covers, and while the game is on, the one hole shows the slot. Returns the slots seen.
int expectEveryFrameOverItsTile(SceneFixture& fixture, const std::string& when) {
    DrawList list;
    fixture.engine().collectDrawList(list);
    int frames = 0, slots = 0;
    for (std::size_t j = 0; j < list.world.size(); ++j) {
        const DrawItem& edge = list.world[j];
        if (!edge.image) continue;
        const bool slot = edge.image->path == "art/fifteen/hole_slot";
        if (!slot && edge.image->path != "art/fifteen/tile_frame") continue;
        if (glm::distance(edge.corners[0], edge.corners[2]) < 1e-3f) continue; // shrunk to nothing
        ++frames;
        slots += slot ? 1 : 0;
        std::size_t tile = list.world.size();
        for (std::size_t i = 0; i < list.world.size(); ++i)
            if (list.world[i].image && list.world[i].image->path == "art/fifteen/picture" &&
                list.world[i].source.width < static_cast<float>(list.world[i].image->width) &&
                sameQuad(list.world[i], edge))
                tile = i;
        if (tile == list.world.size())
            ADD_FAILURE() << when << ": a frame with no tile under it";
        else
            EXPECT_LT(tile, j) << when << ": a tile drawn over its own frame";
    }
    EXPECT_GE(frames, 15) << when;
    return slots;
}

} // namespace

TEST(PictureSceneLook, AfterTenMovesEveryTileKeepsItsFrameAndTheHoleIsASlotOfTheTray) {
    FifteenScene fixture(7);
    PictureGame& game = *fixture.engine().find("Game")->getComponent<PictureGame>();
    EXPECT_EQ(expectEveryFrameOverItsTile(fixture, "dealt"), 1);
    int previous = -1;
    for (int move = 1; move <= 10; ++move) {
        const int hole = fifteen_test::readBoard(game.tiles, game.homeCells)[15];
        ASSERT_GE(hole, 0);
        // A neighbour of the hole, never the cell it just came from, so the board keeps changing.
        int cell = -1;
        for (int step : {1, -1, 4, -4}) {
            const int next = hole + step;
            const bool sameRow = std::abs(step) == 4 || next / 4 == hole / 4;
            if (next >= 0 && next < 16 && sameRow && next != previous && cell < 0) cell = next;
        }
        previous = hole;
        fifteen_test::touchCell(fixture, game, cell);
        for (int frame = 0; frame < 30; ++frame) { // the slide, the tile growing back, and after
            fixture.frames(1);
            EXPECT_EQ(expectEveryFrameOverItsTile(fixture, "move " + std::to_string(move)), 1);
        }
        EXPECT_EQ(game.emptyTile->color, Color(0.0f, 0.0f, 0.0f, 255.0f)) << "the hole keeps its colour";
    }
    EXPECT_TRUE(fixture.hasLog("False"));

    // Solved: the hole shows its own piece of the picture, framed like the others.
    fifteen_test::solveByTouches(fixture, game);
    ASSERT_TRUE(fixture.runUntil([&] { return fixture.hasLog("True"); }, 10.0));
    fixture.frames(30);
    EXPECT_EQ(expectEveryFrameOverItsTile(fixture, "solved"), 0);
}

TEST(NumberSceneLook, TheDealtBoardSitsInTheMiddleOfItsTray) {
    FifteenScene fixture(5);
    expectGameType(fixture);
    fixture.press("Start");
    fixture.frames(2);
    FifteenNumber& game = *fixture.engine().findComponent<FifteenNumber>();
    ASSERT_EQ(game.homeCells.size(), 16u);
    Vec3 low = game.homeCells[0], high = game.homeCells[0];
    for (const Vec3& home : game.homeCells) {
        low = glm::min(low, home);
        high = glm::max(high, home);
    }
    SceneObject& tray = *fixture.engine().find("Tray");
    const Vec3 centre = (low + high) * 0.5f;
    EXPECT_NEAR(tray.position().x, centre.x, 1e-4f);
    EXPECT_NEAR(tray.position().y, centre.y, 1e-4f);
    // the board (four tiles of 4/3 units) inside the tray with a rim of frame around it
    const float board = high.x - low.x + 4.0f / 3.0f;
    const float side = tray.getComponent<SpriteView>()->sprite->worldSize().x;
    EXPECT_GT(side, board + 0.5f);
    EXPECT_LT(side, board + 1.0f);
}
