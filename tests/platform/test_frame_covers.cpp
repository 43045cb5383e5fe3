// What covers the whole design frame runs on into the bands of a tall screen: which items count, and
// that every scene of the game has its backdrop among them on an upright phone.
#include "support/TestGameSettings.h"
#include "engine/core/DesignFrame.h"
#include "game/common/GameSettings.h"
#include "game/scenes/SceneTable.h"
#include "platform/common/FrameCovers.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

// 390 x 844 CSS pixels at two pixels each: the frame fills the width, with bands above and below.
constexpr int kPhoneWidth = 780, kPhoneHeight = 1688;

DrawItem quad(float left, float bottom, float right, float top, float alpha = 1.0f) {
    DrawItem item;
    item.color.a = alpha;
    item.corners = {Vec2(left, bottom), Vec2(right, bottom), Vec2(right, top), Vec2(left, top)};
    return item;
}

std::vector<FrameCover> coversOf(const DrawList& list) {
    const Letterbox box = fitDesignFrame(kPhoneWidth, kPhoneHeight);
    const CameraView view{list.cameraCentre, {list.cameraHalfWidth, list.cameraHalfHeight}};
    return frameCovers(list, PixelMapping::world(view, box), PixelMapping::canvas(box), box);
}

TEST(FrameCovers, OnlyUprightQuadsOverTheWholeFrameCount) {
    struct Case {
        const char* what;
        DrawItem item;
        bool covers;
    };
    DrawItem turned = quad(-4.0f, -6.4f, 4.0f, 6.4f);
    turned.corners[2] += Vec2(0.5f, 0.0f); // sheared
    DrawItem text = quad(-4.0f, -6.4f, 4.0f, 6.4f);
    text.kind = DrawItem::Kind::Text;
    for (const Case& c : {Case{"the frame exactly", quad(-4.0f, -6.4f, 4.0f, 6.4f), true},
                          Case{"larger than the frame", quad(-6.0f, -9.0f, 6.0f, 9.0f), true},
                          Case{"a hair short (within half a pixel)", quad(-3.999f, -6.4f, 4.0f, 6.399f), true},
                          Case{"a row short at the top", quad(-4.0f, -6.4f, 4.0f, 6.3f), false},
                          Case{"the lower half", quad(-4.0f, -6.4f, 4.0f, 0.0f), false},
                          Case{"turned upside down", quad(4.0f, 6.4f, -4.0f, -6.4f), true},
                          Case{"sheared", turned, false},
                          Case{"transparent", quad(-4.0f, -6.4f, 4.0f, 6.4f, 0.0f), false},
                          Case{"a text", text, false}}) {
        DrawList list;
        list.world.push_back(c.item);
        EXPECT_EQ(coversOf(list).size(), c.covers ? 1u : 0u) << c.what;
    }
    // Screen items count in canvas pixels (y down), after the world's: a fade over everything counts.
    DrawList list;
    list.screen.push_back(quad(0.0f, design::kHeight, design::kWidth, 0.0f, 0.5f));
    list.world.push_back(quad(-4.0f, -6.4f, 4.0f, 6.4f));
    list.cameraCentre = Vec2(0.0f, 0.0f);
    const std::vector<FrameCover> covers = coversOf(list);
    ASSERT_EQ(covers.size(), 2u);
    EXPECT_EQ(covers[0].item, &list.world[0]);
    EXPECT_EQ(covers[1].item, &list.screen[0]);
    EXPECT_FLOAT_EQ(covers[1].corners[0].y, (kPhoneHeight + design::kHeight * kPhoneWidth / design::kWidth) / 2.0f);
    // A camera moved off the backdrop leaves it short of the frame.
    list.cameraCentre = Vec2(1.0f, 0.0f);
    EXPECT_EQ(coversOf(list).size(), 1u);
}

GameSettings testSettings() { return testGameSettings("game.test.bands"); }

// Every scene shows an opaque picture over the whole frame (its backdrop) from its first second on, so
// the bands of an upright phone show the scene, never black.
TEST(FrameCovers, EverySceneHasABackdropThatRunsIntoThePhonesBands) {
    resetRunState();
    SceneList scenes = makeSceneList(testSettings());
    std::vector<std::pair<int, std::string>> entries;
    for (const auto& entry : scenes.entries()) entries.emplace_back(entry.index, entry.names.empty() ? std::to_string(entry.index) : entry.names.front());
    SceneFixture fixture(std::move(scenes), 5);
    for (const auto& [index, name] : entries) {
        fixture.engine().loadScene(index);
        fixture.wait(1.0);
        int bare = 0;
        for (int frame = 0; frame < 120; ++frame) {
            fixture.frames(1);
            DrawList list;
            fixture.engine().collectDrawList(list);
            bool backdrop = false;
            for (const FrameCover& cover : coversOf(list))
                backdrop |= cover.item->image != nullptr && cover.item->color.a >= 0.999f;
            bare += backdrop ? 0 : 1;
        }
        EXPECT_EQ(bare, 0) << name << ": frames without a backdrop over the whole frame";
    }
    resetRunState();
}

} // namespace
