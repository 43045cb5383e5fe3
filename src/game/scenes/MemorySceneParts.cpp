#include "game/scenes/MemorySceneParts.h"

#include "engine/Engine.h"
#include "engine/drawing/SpriteView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "game/scenes/MainCameraBuilder.h"
#include "game/scenes/ScreenUi.h"

namespace memory_scene {

namespace {
const Vec2 kBackCentre{90.0f, 90.0f};
const Vec2 kTitleCentre{400.0f, 90.0f};
const Vec2 kStepCentre{400.0f, 184.0f}; // under the title, as the fifteen game's time
const Vec2 kStepChip{440.0f, 80.0f};
constexpr float kStepPixels = 44.0f;
constexpr float kTrayLift = 0.04f; // world units: the well's centre above the tray art's (its shadow below)
constexpr float kBlockZ = -1.0f;   // nearer the camera than the cells at z 0
} // namespace

SceneObject& buildFrame(Engine& engine, const std::string& title) {
    buildMainCamera(engine);
    screen_ui::buildBackdrop(engine, "art/memory/background");
    SceneObject& ui = engine.createObject("UI");
    ui.addComponent<Canvas>();
    screen_ui::addLabel(engine, ui, "Title", kTitleCentre, {520.0f, 100.0f}, "", title, 76.0f);
    return ui;
}

// Whatever `onBack` captures by reference must live as long as the button.
SceneObject& addBack(Engine& engine, SceneObject& canvas, std::function<void()> onBack) {
    return screen_ui::addButton(engine, canvas, "Back", kBackCentre, {120.0f, 120.0f}, "art/ui/button_back",
                                std::move(onBack));
}

TextLabel& addStepChip(Engine& engine, SceneObject& canvas, const std::string& text) {
    return screen_ui::fitOnChip(
        screen_ui::addLabel(engine, canvas, "Step", kStepCentre, kStepChip, "art/memory/step_chip", text, kStepPixels),
        kStepChip);
}

SceneObject& addTray(Engine& engine, const std::string& art, Vec2 boardCentre) {
    // For a board centred at y = -1.9 the art goes to -1.94, which brings its well back to -1.9.
    return screen_ui::addWorldArt(engine, "Tray", art, {boardCentre.x, boardCentre.y - kTrayLift, 0.0f},
                                  "Background", 1);
}

SceneObject& addBlock(Engine& engine, Vec2 centre, Vec2 size, bool enabled) {
    SceneObject& block = engine.createObject("Block");
    block.setLocalPosition({centre.x, centre.y, kBlockZ});
    auto& box = block.addComponent<BoxHitArea>();
    box.size = {size.x, size.y, 0.2f};
    box.setEnabled(enabled);
    box.focusable = false; // it only keeps presses off the cells during a show
    return block;
}

} // namespace memory_scene
