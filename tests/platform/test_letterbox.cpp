// The window's letterbox: the design frame fitted whole and centred in windows of any shape, world
// points drawn where the camera shows them, and pointer positions mapped back to the same screen points
// that picking uses.
#include "engine/drawing/Camera.h"
#include "platform/common/Letterbox.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

} // namespace

TEST(Letterbox, FitsTheDesignFrameWholeAndCentred) {
    struct Case {
        int width, height;
        float x, y, scale;
    };
    const Case cases[] = {
        {450, 720, 0.0f, 0.0f, 0.5625f},  // the default window: exactly the frame's shape
        {800, 800, 150.0f, 0.0f, 0.625f}, // square: bars left and right
        {1600, 1280, 400.0f, 0.0f, 1.0f}, // landscape
        {400, 2000, 0.0f, 680.0f, 0.5f},  // a tall phone: bars above and below
        {1600, 2560, 0.0f, 0.0f, 2.0f},   // high density
    };
    for (const Case& c : cases) {
        Letterbox box = fitDesignFrame(c.width, c.height);
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.x, c.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.y, c.y) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.width, 800.0f * c.scale);
        EXPECT_FLOAT_EQ(box.height, 1280.0f * c.scale);
    }
    for (const Case& c : cases) { // a screen point and its window pixel map onto each other
        Letterbox box = fitDesignFrame(c.width, c.height);
        const Vec2 screen{120.0f, 1000.0f};
        expectNear(box.toScreenPoint(box.toWindowPixel(screen)), screen, "round trip");
        expectNear(box.toWindowPixel({0.0f, 1280.0f}), {c.x, c.y}, "the frame's top-left");
    }
    Letterbox empty = fitDesignFrame(0, 0); // a minimised window
    EXPECT_EQ(empty.width, 0.0f);
    expectNear(empty.toScreenPoint({10.0f, 10.0f}), {0.0f, 0.0f}, "minimised");
}

TEST(Letterbox, WorldAndCanvasLandInTheFrame) {
    Letterbox box = fitDesignFrame(800, 800); // frame at x 150..650, y 0..800
    PixelMapping world = PixelMapping::world(CameraView{}, box);
    expectNear(world.point({0.0f, 0.0f}), {400.0f, 400.0f}, "camera centre");
    expectNear(world.point({-4.0f, 6.4f}), {150.0f, 0.0f}, "top-left corner of the view");
    expectNear(world.point({4.0f, -6.4f}), {650.0f, 800.0f}, "bottom-right corner of the view");
    // A unit circle stays round: one world unit is as many pixels across as down.
    Vec2 unit = world.direction({1.0f, 1.0f});
    EXPECT_NEAR(unit.x, -unit.y, 1e-3f);

    PixelMapping moved = PixelMapping::world(CameraView{{2.0f, -1.0f}, {4.0f, 6.4f}}, box);
    expectNear(moved.point({2.0f, -1.0f}), {400.0f, 400.0f}, "a moved camera's centre");

    PixelMapping canvas = PixelMapping::canvas(box);
    expectNear(canvas.point({0.0f, 0.0f}), {150.0f, 0.0f}, "canvas top-left");
    expectNear(canvas.point({800.0f, 1280.0f}), {650.0f, 800.0f}, "canvas bottom-right");
}

TEST(Letterbox, PointerComesBackToWherePickingLooks) {
    // Drawn through the letterbox and read back as a pointer, a world point is the screen point the
    // engine's camera gives it, on any window shape and density.
    Camera* camera = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        SceneObject& object = engine.createObject("Main Camera");
        object.tag = "MainCamera";
        object.setLocalPosition({1.5f, -2.0f, -10.0f});
        camera = &object.addComponent<Camera>();
    });
    struct Window {
        Vec2 points, pixels;
    };
    const Window windows[] = {{{450, 720}, {450, 720}},
                              {{800, 600}, {800, 600}},
                              {{450, 720}, {900, 1440}},
                              {{390, 844}, {1170, 2532}}};
    const Vec2 worldPoints[] = {{1.5f, -2.0f}, {-2.0f, 3.0f}, {5.0f, -8.0f}};
    for (const Window& window : windows) {
        Letterbox box = fitDesignFrame(static_cast<int>(window.pixels.x), static_cast<int>(window.pixels.y));
        CameraView view{{1.5f, -2.0f}, {camera->orthographicSize * camera->aspect, camera->orthographicSize}};
        PixelMapping world = PixelMapping::world(view, box);
        for (Vec2 point : worldPoints) {
            Vec2 pixel = world.point(point);
            Vec2 pointer = pixel * (window.points / window.pixels); // SDL reports points, not pixels
            Vec2 screen = pointerToScreenPoint(pointer, window.points, box, window.pixels);
            Vec3 expected = fixture.engine().worldToScreen({point.x, point.y, 0.0f});
            expectNear(screen, {expected.x, expected.y}, "pointer on the drawn point");
        }
    }
}
