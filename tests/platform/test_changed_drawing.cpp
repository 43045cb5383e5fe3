// Where the window keeps the last frame, the software renderer draws and sends to the screen only the
// areas where the items changed. Over play in every scene, each frame drawn that way must show the same
// pixels as drawing everything, and every pixel that differs from the frame before must lie within the
// areas sent.
#include "support/TestGameSettings.h"
#include "game/common/GameSettings.h"
#include "game/scenes/SceneTable.h"
#include "support/MemoryScreen.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

/// The first pixel that differs between two frames outside `areas`, as text; empty if none.
std::string changedOutside(const std::vector<Uint32>& before, const std::vector<Uint32>& now,
                           const std::vector<PixelBox>& areas) {
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (before[i] == now[i]) continue;
        const int x = static_cast<int>(i % kWidth), y = static_cast<int>(i / kWidth);
        bool inside = false;
        for (const PixelBox& area : areas)
            inside = inside || (x >= area.left && x < area.right && y >= area.top && y < area.bottom);
        if (!inside) return std::to_string(x) + "," + std::to_string(y);
    }
    return {};
}

struct Tally {
    long long frames = 0, changedOnly = 0, unchanged = 0;
};

class ChangedDrawing : public ::testing::Test {
  protected:
    MemoryScreen window_, everything_;
    std::unique_ptr<FrameDrawer> changed_ = window_.drawer(true), whole_ = everything_.drawer(true);
    std::vector<Uint32> last_;
    Tally tally_;

    /// Draws the fixture's frame both ways and compares; false (with the test failed) on a difference.
    bool drawAndCompare(SceneFixture& fixture, const std::string& where) {
        DrawList list;
        fixture.engine().collectDrawList(list);
        const bool first = last_.empty();
        std::vector<Uint32> shown = window_.draw(*changed_, list, !first);
        std::vector<Uint32> expected = everything_.draw(*whole_, list);
        ++tally_.frames;
        const std::vector<PixelBox>& areas = changed_->changedAreas();
        const PixelBox all{0, 0, kWidth, kHeight};
        if (areas.empty()) ++tally_.unchanged;
        if (!areas.empty() && !(areas.size() == 1 && areas[0] == all)) ++tally_.changedOnly;
        EXPECT_TRUE(shown == expected) << where << ": " << difference(shown, expected);
        if (!first) {
            const std::string outside = changedOutside(last_, expected, areas);
            EXPECT_EQ(outside, "") << where << ": a pixel changed outside the areas sent to the screen";
        }
        last_ = std::move(expected);
        return !::testing::Test::HasFailure();
    }
};

TEST_F(ChangedDrawing, TheMenuTurningShowsTheSamePixelsAsWholeFrames) {
    ASSERT_TRUE(window_.ready() && everything_.ready()) << SDL_GetError();
    resetRunState();
    SceneFixture fixture(makeSceneList(testGameSettings("game.test.changed")), 5);
    fixture.wait(8.0);
    for (int frame = 0; frame < 240; ++frame) {
        if (frame == 20 || frame == 150) fixture.press("Wheel"); // the wheel turns, and again
        if (frame == 100) changed_->releaseKept();                   // as after a second at rest
        fixture.frames(1);
        if (!drawAndCompare(fixture, "menu frame " + std::to_string(frame))) return;
    }
    EXPECT_GT(tally_.changedOnly, 60) << "the turn was drawn whole: the test compared nothing";
    EXPECT_GT(tally_.unchanged, 0) << "a frame at rest changed pixels";
}

TEST_F(ChangedDrawing, PlayInEveryScene) {
    ASSERT_TRUE(window_.ready() && everything_.ready()) << SDL_GetError();
    resetRunState();
    SceneList scenes = makeSceneList(testGameSettings("game.test.changed"));
    std::vector<int> indices;
    for (const auto& entry : scenes.entries()) indices.push_back(entry.index);
    SceneFixture fixture(std::move(scenes), 7);
    Random dice(41);
    for (int index : indices) {
        fixture.engine().loadScene(index);
        const std::string scene = fixture.engine().sceneName();
        for (int event = 0; event < 25 && !fixture.quitRequested(); ++event) {
            const float x = dice.range(-4.0f, 4.0f), y = dice.range(-6.4f, 6.4f);
            fixture.tap(x, y);
            for (int idle = dice.range(1, 12); idle > 0; --idle) {
                fixture.frames(1);
                if (!drawAndCompare(fixture, scene + " frame " + std::to_string(fixture.engine().frame()))) return;
            }
        }
    }
    EXPECT_GT(tally_.changedOnly, 100) << "hardly anything was drawn by its changed areas";
    resetRunState();
}

} // namespace
