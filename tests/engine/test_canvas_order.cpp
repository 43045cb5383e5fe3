// Several canvases: the sort order decides which draws on top and which gets a press first, and a
// canvas stands where its object's position puts it (an overlay that slides in over a scene's own UI).
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// A canvas named `name` with one full-screen button whose image is tinted `shade` (to tell them apart).
Canvas& addScreen(Engine& engine, const std::string& name, float shade, std::vector<std::string>& clicks) {
    SceneObject& root = engine.createObject(name);
    Canvas& canvas = root.addComponent<Canvas>();
    SceneObject& face = engine.createObject("Face", &root);
    face.addComponent<Panel>().size = {400.0f, 400.0f};
    face.addComponent<UiImage>().color = Color(shade, shade, shade, 1.0f);
    face.addComponent<Button>().onClick.bind([&clicks, name] { clicks.push_back(name); });
    return canvas;
}

std::vector<float> drawnShades(Engine& engine) {
    DrawList list;
    engine.collectDrawList(list);
    std::vector<float> shades;
    for (const DrawItem& item : list.screen) shades.push_back(item.color.r);
    return shades;
}

} // namespace

TEST(CanvasOrder, AHigherSortOrderDrawsOnTopAndTakesThePress) {
    struct Case {
        const char* what;
        int firstOrder, secondOrder;
        std::vector<float> drawn; // back to front
        std::string clicked;
    };
    const std::vector<Case> cases = {
        {"equal: creation order", 0, 0, {0.25f, 0.75f}, "Second"},
        {"the first one higher", 10, 0, {0.75f, 0.25f}, "First"},
        {"the second one higher", -3, 4, {0.25f, 0.75f}, "Second"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> clicks;
        SceneFixture fixture([&](Engine& engine) {
            addScreen(engine, "First", 0.25f, clicks).sortOrder = c.firstOrder;
            addScreen(engine, "Second", 0.75f, clicks).sortOrder = c.secondOrder;
        });
        fixture.frames(1);
        EXPECT_EQ(drawnShades(fixture.engine()), c.drawn) << c.what;
        fixture.tap(0.0f, 0.0f); // the middle of the screen, where both buttons lie
        EXPECT_EQ(clicks, std::vector<std::string>{c.clicked}) << c.what;
    }
}

TEST(CanvasOrder, APressBesideTheUpperCanvasReachesTheOneBelow) {
    std::vector<std::string> clicks;
    SceneFixture fixture([&](Engine& engine) {
        addScreen(engine, "Scene", 0.25f, clicks);
        Canvas& overlay = addScreen(engine, "Overlay", 0.75f, clicks);
        overlay.sortOrder = 100;
        overlay.object().setLocalPosition({3.0f, 0.0f, 0.0f}); // 300 px to the right: x 500..900
    });
    fixture.frames(1);
    fixture.tap(-1.0f, 0.0f); // canvas x 300: the scene's button only
    fixture.tap(1.5f, 0.0f);  // canvas x 550: both; the overlay is on top
    EXPECT_EQ(clicks, (std::vector<std::string>{"Scene", "Overlay"}));
}

TEST(CanvasOrder, ACanvasMovesWithItsObjectAtAHundredPixelsAUnit) {
    std::vector<std::string> clicks;
    SceneFixture fixture([&](Engine& engine) { addScreen(engine, "Sliding", 0.5f, clicks); });
    Engine& engine = fixture.engine();
    SceneObject& root = *engine.find("Sliding");
    auto rectOf = [&] {
        CanvasRect rect = engine.find("Sliding/Face")->getComponent<Panel>()->canvasRect();
        return std::vector<float>{rect.x, rect.y, rect.width, rect.height};
    };
    EXPECT_EQ(rectOf(), (std::vector<float>{200, 440, 400, 400}));
    root.setLocalPosition({0.5f, 7.0f, 0.0f}); // 50 px right, 700 px up: past the top edge
    EXPECT_EQ(rectOf(), (std::vector<float>{250, -260, 400, 400}));
    fixture.tap(0.0f, -2.5f); // canvas y 890: below the moved button
    EXPECT_TRUE(clicks.empty());
    fixture.tap(0.5f, 5.0f); // canvas y 140: on it
    EXPECT_EQ(clicks, std::vector<std::string>{"Sliding"});
}

TEST(CanvasOrder, ACanvasWithAPanelOfItsOwnIsThatRectangle) {
    std::vector<std::string> clicks;
    SceneFixture fixture([&](Engine& engine) {
        Canvas& canvas = addScreen(engine, "Popup", 0.5f, clicks);
        Panel& own = canvas.object().addComponent<Panel>();
        own.setAnchor({0.5f, 1.0f}); // top centre
        own.anchoredPosition = {0.0f, -300.0f};
        own.size = {600.0f, 200.0f};
        engine.find("Popup/Face")->getComponent<Panel>()->stretch();
    });
    Engine& engine = fixture.engine();
    CanvasRect rect = engine.find("Popup/Face")->getComponent<Panel>()->canvasRect();
    EXPECT_EQ((std::vector<float>{rect.x, rect.y, rect.width, rect.height}), (std::vector<float>{100, 200, 600, 200}));
    engine.find("Popup")->setLocalScale({0.5f, 0.5f, 1.0f}); // scales about the panel's pivot
    rect = engine.find("Popup/Face")->getComponent<Panel>()->canvasRect();
    EXPECT_EQ((std::vector<float>{rect.x, rect.y, rect.width, rect.height}), (std::vector<float>{250, 250, 300, 100}));
}
