#include "engine/drawing/Camera.h"
#include "engine/drawing/MeshView.h"
#include "engine/drawing/WorldText.h"
#include "game/common/BaseView.h"
#include "game/common/MeshLayer.h"
#include "game/common/TextLayer.h"
#include "game/common/ScreenEdge.h"
#include "game/scenes/MainCameraBuilder.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

/// A camera set up for some phone's shape (taller than the design frame), before BaseView fits it.
Camera& phoneShapedCamera(Engine& engine) {
    Camera& camera = *buildMainCamera(engine).getComponent<Camera>();
    camera.orthographicSize = 7.1f;
    camera.aspect = 9.0f / 19.5f;
    return camera;
}

} // namespace

TEST(BaseView, FitsTheCameraToTheDesignFrameWhateverItWasAndKeepsTheScreenOn) {
    Camera* camera = nullptr;
    SceneFixture fixture([&](Engine& engine) { camera = &phoneShapedCamera(engine); });
    fixture.frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.4f);
    EXPECT_FLOAT_EQ(camera->aspect, 0.625f);
    // 4 units to each side and 6.4 up and down: the lower-left corner of the screen.
    Vec3 corner = fixture.engine().screenToWorld({0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(corner.x, -4.0f);
    EXPECT_FLOAT_EQ(corner.y, -6.4f);
    EXPECT_TRUE(fixture.platform().screenKeptOn);
    EXPECT_EQ(fixture.platform().assetReleases, 1);
}

struct BorderCase {
    ScreenEdge::Side side;
    Vec3 expected;
};

class BorderSides : public ::testing::TestWithParam<BorderCase> {};

// The object starts at (1, 2) with its reference 1.5 to the left; the camera is fitted first, so the
// edges are x = -4 and 4 even though the camera began shaped for another screen.
TEST_P(BorderSides, MovesTheObjectToItsSide) {
    SceneObject* object = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        phoneShapedCamera(engine);
        SceneObject& reference = engine.createObject("reference");
        reference.setLocalPosition({-0.5f, 2.0f, 0.0f});
        object = &engine.createObject("bordered");
        object->setLocalPosition({1.0f, 2.0f, 0.0f});
        auto& border = object->addComponent<ScreenEdge>();
        border.side = GetParam().side;
        border.delta = &reference;
    });
    fixture.frames(1);
    Vec3 at = object->position();
    EXPECT_FLOAT_EQ(at.x, GetParam().expected.x);
    EXPECT_FLOAT_EQ(at.y, GetParam().expected.y);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Sides, BorderSides,
                         ::testing::Values(BorderCase{ScreenEdge::Side::left, {-4.0f, 2.0f, 0.0f}},
                                           BorderCase{ScreenEdge::Side::right, {4.0f, 2.0f, 0.0f}},
                                           BorderCase{ScreenEdge::Side::center, {-4.0f, -6.4f, 0.0f}},
                                           BorderCase{ScreenEdge::Side::leftOffScene, {-5.5f, 2.0f, 0.0f}},
                                           BorderCase{ScreenEdge::Side::rightOffScene, {5.5f, 2.0f, 0.0f}}));

TEST(Border, WithoutItsReferenceTheObjectStaysWhereItIs) {
    SceneObject* object = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        buildMainCamera(engine);
        object = &engine.createObject("bordered");
        object->setLocalPosition({1.0f, 2.0f, 0.0f});
        object->addComponent<ScreenEdge>().side = ScreenEdge::Side::right;
    });
    fixture.frames(1);
    EXPECT_EQ(object->position(), Vec3(1.0f, 2.0f, 0.0f));
}

TEST(DrawLayers, MeshGoesOnItsLayerInvisibleAndTextKeepsItsColour) {
    MeshView* mesh = nullptr;
    WorldText* text = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        SceneObject& title = engine.createObject("title");
        mesh = &title.addComponent<MeshView>();
        mesh->materialColor = Color(0.2f, 0.4f, 0.6f, 1.0f);
        auto& meshLayers = title.addComponent<MeshLayer>();
        meshLayers.layer = "Foreground";
        meshLayers.order = 7;

        SceneObject& label = engine.createObject("label");
        text = &label.addComponent<WorldText>();
        text->color = Color(0.0f, 0.91f, 1.0f, 0.5f);
        auto& textLayers = label.addComponent<TextLayer>();
        textLayers.layer = "Effects";
        textLayers.order = 3;

        // Scene content errors: nothing to set, nothing happens.
        engine.createObject("no mesh").addComponent<MeshLayer>();
        engine.createObject("no text").addComponent<TextLayer>();
    });
    fixture.frames(1);
    EXPECT_EQ(mesh->sortingLayer, "Foreground");
    EXPECT_EQ(mesh->sortingOrder, 7);
    EXPECT_EQ(mesh->materialColor, Color(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_EQ(text->sortingLayer, "Effects");
    EXPECT_EQ(text->sortingOrder, 3);
    EXPECT_EQ(text->color, Color(0.0f, 0.91f, 1.0f, 0.5f));
    for (const auto& line : fixture.logLines()) EXPECT_EQ(line.rfind("error", 0), std::string::npos) << line;
}
