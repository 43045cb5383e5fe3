// Laying out both boards: cut sizes, tile centres, names and order, the log lines, the settings.
#include "FifteenBoardHelpers.h"
#include "engine/drawing/SpriteView.h"
#include "game/fifteen/BoardLayout.h"
#include "game/fifteen/FifteenNumber.h"
#include "game/scenes/SceneTable.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

using fifteen::FifteenNumber;

namespace {

// Output arrays for one 4 x 4 layout. The null sprites and the far-off -99 positions make an entry
// that was not filled in fail the position checks instead of passing for a laid-out cell.
struct Board {
    std::vector<SpriteView*> sprite = std::vector<SpriteView*>(16, nullptr);
    std::vector<Vec3> pos = std::vector<Vec3>(16, Vec3(-99.0f));
    std::vector<Vec3> pos2 = std::vector<Vec3>(16, Vec3(-99.0f));
};

/// A scene with the games' camera; the slicer is called between frames.
struct SliceFixture : SceneFixture {
    // The camera's frame runs first and its events are then dropped, so the exact log comparisons
    // below see only the lines written by the layout call.
    SliceFixture() : SceneFixture([](Engine& engine) { fifteen_test::addCamera(engine); }) {
        resetRunState();
        frames(1);
        clearEvents();
    }
    ~SliceFixture() override { resetRunState(); }
};

// Compares axis by axis, so a failure names the axis that is off; the tolerance holds for each
// axis on its own, not for the distance.
void expectNear(Vec3 actual, Vec3 expected, float tolerance, const std::string& what) {
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(actual[axis], expected[axis], tolerance) << what << " axis " << axis;
}

} // namespace

TEST(BoardLayout, NumberBoardLaysTheFacesOutInReadingOrderAboveTheOrigin) {
    SliceFixture fixture;
    Engine& engine = fixture.engine();
    // The layout call is handed only the engine, yet its container must turn up in game.board, so
    // the component is put into the scene first.
    auto& game = engine.createObject("game").addComponent<FifteenNumber>();
    Board board;
    BoardLayout::sliceNumber(engine, board.sprite, board.pos, board.pos2, false, 4, 4);
    fixture.frames(1);

    SceneObject* container = engine.find("PuzzlesConteiner");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(game.board, container);
    const float d = 8.0f / 12.0f; // six face widths (2 units each) across the view's 8 units
    expectNear(container->localScale(), {d, d, 0.0f}, 1e-6f, "container scale");
    ASSERT_EQ(container->children().size(), 16u);

    // A face 2 units wide at scale 2/3 gives a tile of 4/3 units. Cell 0 is then centred at (-2,
    // 3.333) and cell 15 at (2, -0.667), so the middle of the board lies one tile height above the
    // origin.
    const float w = 2.0f * d, h = 2.0f * d;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const int k = r * 4 + c;
            const std::string what = "tile " + std::to_string(k);
            SpriteView* tile = board.sprite[k];
            EXPECT_EQ(&tile->object(), container->children()[k]) << what;
            EXPECT_EQ(tile->sprite->name(), "Numbers/" + std::to_string(k)) << what;
            EXPECT_EQ(tile->sortingOrder, 1) << what;
            EXPECT_EQ(tile->object().tag, "Image_Puzzle") << what;
            expectNear(board.pos[k], {(c - 1.5f) * w, (2.5f - r) * h, 0.0f}, 1e-5f, what);
            EXPECT_EQ(board.pos2[k], board.pos[k]) << what;
            // Compared exactly, unlike the computed centre above: the tile must hold the very
            // position that was stored for its cell.
            EXPECT_EQ(tile->object().position(), board.pos[k]) << what << " stands exactly on its cell";
        }
    EXPECT_EQ(fixture.logLines(), (std::vector<std::string>{"16", "16", "delta = 0"}));
}

namespace {

// One texture size with the numbers expected from it. For 800 x 1280, nine tenths is 720 x 1152, a
// quarter of that is 180 x 288, and the shorter side gives the square cut of 180. Centring four
// cuts leaves (800 - 720) / 2 = 40 pixels at the left and (1280 - 720) / 2 = 280 below.
struct CutCase {
    const char* label;
    int width, height; // texture, pixels
    // The size that the cuts are worked out from. It equals the texture's own size in the first
    // three cases, even at 1000 x 800; the 1600 x 2000 texture, beyond 800 x 1280 both ways, uses
    // 800 x 1280.
    int referenceWidth, referenceHeight;
    int pieceWidth, pieceHeight, size;
    int x0, y0;  // first cut, texture pixels from the bottom-left
    // The larger of 8 / width and 12.8 / height, at 100 pixels to the unit. A 1000 x 800 picture
    // is 10 x 8 units, so the height decides: 12.8 / 8 = 1.6.
    float cover; // picture and board scale
};

const CutCase kCuts[] = {
    {"game picture", 800, 1280, 800, 1280, 180, 288, 180, 40, 280, 1.0f},
    {"lower than the screen", 1000, 800, 1000, 800, 225, 180, 180, 140, 40, 1.6f},
    {"narrower than the screen", 600, 1400, 600, 1400, 135, 315, 135, 30, 430, 8.0f / 6.0f},
    {"larger than the screen", 1600, 2000, 800, 1280, 180, 288, 180, 440, 640, 12.8f / 20.0f},
};

} // namespace

TEST(BoardLayout, PictureBoardCutsCentredSquaresAndLaysEachOverItsOwnPiece) {
    for (const CutCase& cut : kCuts) {
        SCOPED_TRACE(cut.label);
        SliceFixture fixture;
        Engine& engine = fixture.engine();
        Image texture{"test/picture", "", cut.width, cut.height, {}};
        Board board;
        BoardLayout::slice(engine, &texture, 4, 4, board.sprite, board.pos, board.pos2, false);
        fixture.frames(1);

        auto str = [](int v) { return std::to_string(v); };
        // The order is part of the check. The piece size is logged twice, first as the plain
        // quarter (180 x 288) and then as the square (180 x 180).
        std::vector<std::string> expectedLog{"ScreenWidth = " + str(cut.referenceWidth),
                                             "ScreenHeight = " + str(cut.referenceHeight),
                                             "(0, 0, 800, 1280)",
                                             "ScreenCenter = (" + str(cut.width / 2) + ", " +
                                                 str(cut.height / 2) + ")",
                                             "ScreenWidth = " + str(int(cut.referenceWidth * 0.9f)),
                                             "ScreenHeight = " + str(int(cut.referenceHeight * 0.9f)),
                                             "pImageWidth = " + str(cut.pieceWidth),
                                             "pImageHeight = " + str(cut.pieceHeight),
                                             "pImageWidth = " + str(cut.size),
                                             "pImageHeight = " + str(cut.size),
                                             "delta = 0"};
        EXPECT_EQ(fixture.logLines(), expectedLog);

        // The whole picture behind the board, scaled to cover the view.
        SceneObject* picture = nullptr;
        // The tiles' sprites carry "#" and a number after the picture's name, so an exact match on
        // the name picks out the whole picture.
        for (SceneObject* object : engine.roots())
            if (auto* view = object->getComponent<SpriteView>();
                view && view->sprite->name() == "test/picture")
                picture = object;
        ASSERT_NE(picture, nullptr);
        // The tiles lie at z 0 and the camera looks from z -10, so z 1 puts the picture behind
        // them.
        EXPECT_EQ(picture->position(), Vec3(0.0f, 0.0f, 1.0f));
        expectNear(picture->localScale(), Vec3(cut.cover), 1e-6f, "picture scale");

        const float tile = cut.size / 100.0f * cut.cover; // world size of a tile
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                // Here i counts columns from the left and j counts rows from the bottom, unlike
                // the number board's reading order: tile 1 stands above tile 0, and tile 15 is at
                // the top right.
                const int k = i * 4 + j;
                const std::string what = "tile " + str(k);
                SceneObject& object = board.sprite[k]->object();
                EXPECT_EQ(object.name, "part" + str(k)) << what;
                EXPECT_EQ(object.tag, "Image_Puzzle") << what;
                EXPECT_EQ(board.sprite[k]->sprite->name(), "test/picture#" + str(k)) << what;
                EXPECT_EQ(board.sprite[k]->sprite->rect,
                          (PixelRect{float(cut.x0 + i * cut.size), float(cut.y0 + j * cut.size),
                                     float(cut.size), float(cut.size)}))
                    << what;
                expectNear(board.pos[k], {(i - 1.5f) * tile, (j - 1.5f) * tile, 0.0f}, 1e-4f, what);
                EXPECT_EQ(board.pos2[k], board.pos[k]) << what;
                // The tile's own scale stays 1 while its world scale is the cover factor, so the
                // factor has to come from its parent.
                EXPECT_EQ(object.localScale(), Vec3(1.0f)) << what << ": at rest at local scale 1";
                expectNear(object.lossyScale(), Vec3(cut.cover), 1e-6f, what);
                // Over its own piece: the piece's centre pixel, through the picture object.
                Vec2 piece{cut.x0 + (i + 0.5f) * cut.size, cut.y0 + (j + 0.5f) * cut.size};
                // Turns a texture pixel into a world position. For tile 0 of the game picture the
                // centre pixel is (130, 370), which gives (130 - 400) / 100 = -2.7 and (370 - 640)
                // / 100 = -2.7, the same as -1.5 tiles of 1.8.
                Vec3 under{(piece.x - cut.width * 0.5f) / 100.0f * cut.cover,
                           (piece.y - cut.height * 0.5f) / 100.0f * cut.cover, 0.0f};
                // The tolerance is half a texture pixel at the picture's scale.
                expectNear(object.position(), under, 0.005f * cut.cover, what + " over its piece");
            }
    }
}

TEST(BoardLayout, TheGamePictureGivesTheTopRightPieceToTheEmptyTile) {
    SliceFixture fixture;
    Board board;
    BoardLayout::slice(fixture.engine(), &fixture.assets().image("art/fifteen/picture"), 4, 4, board.sprite,
                       board.pos, board.pos2, false);
    for (const SpriteView* tile : board.sprite) {
        EXPECT_LE(tile->object().position().x, board.sprite[15]->object().position().x);
        EXPECT_LE(tile->object().position().y, board.sprite[15]->object().position().y);
    }
    // The fourth cut both ways: 40 + 3 * 180 = 580 and 280 + 3 * 180 = 820.
    EXPECT_EQ(board.sprite[15]->sprite->rect, (PixelRect{580, 820, 180, 180}));
}

TEST(BoardLayout, AMissingTextureIsAnArgumentErrorAndMakesNothing) {
    SliceFixture fixture;
    // Counted before the call, so that objects left over from a layout that failed halfway would
    // show.
    const std::size_t before = fixture.engine().objectCount();
    Board board;
    try {
        BoardLayout::slice(fixture.engine(), nullptr, 4, 4, board.sprite, board.pos, board.pos2, true);
        FAIL() << "no error raised";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "texture");
    }
    EXPECT_EQ(fixture.engine().objectCount(), before);
}

TEST(BoardLayout, SettingsClampTheGapAndEveryLayoutShiftsLeftByHalfOfIt) {
    SliceFixture fixture;
    BoardLayout::gap(-1.0f);
    EXPECT_EQ(BoardLayout::gap(), 0.0f);
    BoardLayout::gap(0.2f);
    std::vector<float> left;
    // Each round gets fresh arrays, so a shift from one round to the next can only come from state
    // kept outside them.
    for (int layout = 0; layout < 3; ++layout) {
        Board board;
        BoardLayout::sliceNumber(fixture.engine(), board.sprite, board.pos, board.pos2, false, 4, 4);
        left.push_back(board.pos[0].x);
        // The first array has the gap between neighbouring cells and the second does not, so their
        // spacings differ by 0.2.
        EXPECT_NEAR(board.pos[1].x - board.pos[0].x, board.pos2[1].x - board.pos2[0].x + 0.2f, 1e-5f)
            << "the gap";
    }
    // The shift adds up over the calls: with a gap of 0.2 the third layout starts 0.2 to the left
    // of the first.
    EXPECT_NEAR(left[1], left[0] - 0.1f, 1e-5f);
    EXPECT_NEAR(left[2], left[1] - 0.1f, 1e-5f);
}
