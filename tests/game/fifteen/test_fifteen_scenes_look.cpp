// How the two fifteen scenes are dressed: the picture board framed on a backdrop of its own (drawn
// between the picture it is cut from and the tiles), every picture tile with its edge, the number
// board on its tray, and every label in the game's rimmed white type.
#include "FifteenBoardHelpers.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/SpriteView.h"
#include "engine/ui/TextLabel.h"
#include "game/fifteen/C_Game.h"
#include "game/fifteen/FifteenNumber.h"
#include "game/scenes/SceneTable.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using Assets::scripts::Fifteen::C_Game;
using Assets::scripts::Fifteen::FifteenNumber;

namespace {

class FifteenScene : public SceneFixture {
  public:
    explicit FifteenScene(int scene) : SceneFixture(fifteen_test::fifteenScenes(), 1) {
        resetRunState();
        engine().setClock([] { return 2024; });
        frames(1);
        engine().loadScene(scene);
        frames(2);
    }
    ~FifteenScene() override { resetRunState(); }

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
    C_Game& game = *fixture.engine().find("Game")->getComponent<C_Game>();
    ASSERT_EQ(game.a_sr.size(), 16u);
    for (SpriteView* tile : game.a_sr) {
        SceneObject* edge = tile->object().findChild("Frame");
        ASSERT_NE(edge, nullptr);
        auto* view = edge->getComponent<SpriteView>();
        EXPECT_EQ(view->sprite->name(), "art/fifteen/tile_frame");
        EXPECT_GT(view->sortingOrder, tile->sortingOrder);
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

TEST(NumberSceneLook, TheDealtBoardSitsInTheMiddleOfItsTray) {
    FifteenScene fixture(5);
    expectGameType(fixture);
    fifteen_test::tapControl(fixture, "Start");
    fixture.frames(2);
    FifteenNumber& game = *FifteenNumber::instance;
    ASSERT_EQ(game.m_toWin.size(), 16u);
    Vec3 low = game.m_toWin[0], high = game.m_toWin[0];
    for (const Vec3& home : game.m_toWin) {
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
