// Which art a frame waits for, in both backends: what it draws on screen; faded art comes next, and
// art outside the view (world items beyond the camera, screen items beyond the canvas) after that.
#include "platform/common/FrameArt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

DrawItem quad(const Image* image, Vec2 low, Vec2 high, float alpha = 1.0f) {
    DrawItem item;
    item.image = image;
    item.corners = {Vec2(low.x, low.y), Vec2(high.x, low.y), Vec2(high.x, high.y), Vec2(low.x, high.y)};
    item.color.a = alpha;
    return item;
}

} // namespace

TEST(FrameArt, TheFrameWaitsForWhatItDrawsOnScreen) {
    const Image image{};
    struct Case {
        std::string what;
        bool world;
        DrawItem item;
        int drawn, faded;
    };
    const Case cases[] = {
        {"a world sprite in view", true, quad(&image, {-1, -1}, {1, 1}), 1, 0},
        {"a world sprite reaching into view", true, quad(&image, {3.5f, 0}, {5, 1}), 1, 0},
        {"a window waiting right of the view", true, quad(&image, {4.5f, -1}, {8, 1}), 0, 0},
        {"a sprite edge to edge with the view", true, quad(&image, {-6, 6.4f}, {6, 8}), 0, 0},
        {"a faded-out world sprite in view", true, quad(&image, {-1, -1}, {1, 1}, 0.0f), 0, 1},
        {"a colour quad (no art)", true, quad(nullptr, {-1, -1}, {1, 1}), 0, 0},
        {"a screen picture on the canvas", false, quad(&image, {10, 10}, {200, 200}), 1, 0},
        {"a screen picture below the canvas", false, quad(&image, {0, 1290}, {800, 1500}), 0, 0},
        {"a faded screen picture", false, quad(&image, {10, 10}, {200, 200}, 0.0f), 0, 1},
    };
    for (const Case& c : cases) {
        DrawList list;
        (c.world ? list.world : list.screen).push_back(c.item);
        const FrameArt art = frameArt(list);
        EXPECT_EQ(static_cast<int>(art.drawn.size()), c.drawn) << c.what;
        EXPECT_EQ(static_cast<int>(art.faded.size()), c.faded) << c.what;
    }
}

TEST(FrameArt, TheViewFollowsTheCamera) {
    const Image image{};
    DrawList list;
    list.world.push_back(quad(&image, {9, -1}, {11, 1}));
    EXPECT_TRUE(frameArt(list).drawn.empty());
    list.cameraCentre = Vec2(10.0f, 0.0f); // the camera moved over to it
    EXPECT_EQ(frameArt(list).drawn.size(), 1u);
}

TEST(FrameArt, AWindowWithoutAreaShowsNoFramesAndSaysTheListIsUp) {
    EXPECT_FALSE(showsFrames(fitDesignFrame(0, 0)));
    EXPECT_FALSE(showsFrames(fitDesignFrame(450, 0)));
    EXPECT_TRUE(showsFrames(fitDesignFrame(1, 1)));
    EXPECT_TRUE(showsFrames(fitDesignFrame(450, 720)));
    // Not NotYet: the loop would make a list every frame while nothing can show; the window's new size
    // outdates the frame up when it shows again.
    EXPECT_EQ(kPresentedWithoutArea, Window::Presented::Unchanged);
}
