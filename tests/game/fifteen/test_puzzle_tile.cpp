// The tile's selection effect: shrinking and growing routines, draw order, log lines.
#include "FifteenBoardHelpers.h"
#include "engine/drawing/SpriteView.h"
#include "game/fifteen/PuzzleTile.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

using fifteen_test::InFrame;

namespace {

// Plain pointers that own nothing. They are null until the scene builder fills them in.
struct TileScene {
    SceneObject* tile = nullptr;
    PuzzleTile* element = nullptr;
    SpriteView* view = nullptr;
    InFrame* driver = nullptr;
};

// The scene's pointers sit in a base made before the fixture, which builds the scene as it is made.
struct TileFixture : TileScene, SceneFixture {
    // The builder writes through the captured this into the TileScene base, and the start scale is
    // set before the tile's component is added.
    explicit TileFixture(Vec3 scale = Vec3(1.0f))
        : SceneFixture([this, scale](Engine& engine) {
              tile = &engine.createObject("tile");
              tile->setLocalScale(scale);
              view = &tile->addComponent<SpriteView>();
              element = &tile->addComponent<PuzzleTile>();
              driver = &engine.createObject("driver").addComponent<InFrame>();
          }) {
        frames(1);
    }
    /// Runs `step` inside the next frame.
    void inFrame(std::function<void()> step) {
        driver->step = std::move(step);
        frames(1);
    }
    Vec3 scale() const { return tile->localScale(); }
};

int countLog(const SceneFixture& fixture, const std::string& line) {
    int count = 0;
    for (const auto& text : fixture.logLines())
        count += text == line ? 1 : 0;
    return count;
}

} // namespace

TEST(PuzzleTile, SelectionShrinksToNothingInElevenStepsThenEnds) {
    TileFixture fixture;
    fixture.inFrame([&] { fixture.element->select(); }); // step 1
    EXPECT_EQ(fixture.view->sortingOrder, 3);
    // Scale moves 1/6 of a unit per step along the diagonal, about 0.096 on each axis, leaving
    // 0.904 after step 1. The whole way is 1.732 long, or 10.4 steps: ten leave about 0.038 per
    // axis and the eleventh stops at zero.
    EXPECT_NEAR(fixture.scale().x, 1.0f - 10.0f / 60.0f / std::sqrt(3.0f), 1e-6f);
    fixture.frames(9); // steps 2 to 10
    EXPECT_GT(fixture.scale().x, 0.0f);
    fixture.frames(1); // step 11
    EXPECT_EQ(fixture.scale(), Vec3(0.0f));
    fixture.frames(2); // step 12 finds it there, waits one frame, ends
    // A routine still running would pull this new scale towards zero again, so an unchanged 0.5
    // shows that it ended.
    fixture.tile->setLocalScale(Vec3(0.5f));
    fixture.frames(3);
    EXPECT_EQ(fixture.scale(), Vec3(0.5f)) << "the routine should have ended";
    EXPECT_EQ(countLog(fixture, "SELECT"), 1);
    EXPECT_EQ(countLog(fixture, "UNSELECT"), 0);
}

TEST(PuzzleTile, UnselectionGrowsBackToLocalScaleOneFromAnyScale) {
    // Starts below and above one check that the routine approaches it from both sides.
    for (float from : {0.0f, 0.4f, 1.6f}) {
        TileFixture fixture{Vec3(from)};
        // Starting from another order makes the 2 below provably the work of unselect.
        fixture.view->sortingOrder = 1;
        fixture.inFrame([&] { fixture.element->unselect(); });
        EXPECT_EQ(fixture.view->sortingOrder, 2) << from;
        fixture.wait(0.5);
        EXPECT_EQ(fixture.scale(), Vec3(1.0f)) << from;
        EXPECT_EQ(countLog(fixture, "UNSELECT"), 1) << from;
    }
}

// Both routines run at once, and the growing step makes up for the shrinking step of the same
// frame. The tolerance leaves room for rounding.
TEST(PuzzleTile, SelectionAndUnselectionInOneFrameHoldTheTileAtOne) {
    TileFixture fixture;
    fixture.inFrame([&] {
        fixture.element->select();
        fixture.element->unselect();
    });
    for (int frame = 0; frame < 60; ++frame) {
        for (int axis = 0; axis < 3; ++axis)
            ASSERT_NEAR(fixture.scale()[axis], 1.0f, 1e-5f) << frame;
        fixture.frames(1);
    }
    // select sets 3 and unselect sets 2, so the later call decides the draw order.
    EXPECT_EQ(fixture.view->sortingOrder, 2);
}
