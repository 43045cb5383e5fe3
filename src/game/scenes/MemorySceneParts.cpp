#include "game/scenes/MemorySceneParts.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/SpriteView.h"
#include "engine/TextLabel.h"
#include "game/scenes/FifteenSceneParts.h"
#include "game/scenes/MainCameraBuilder.h"

namespace memory_scene {

namespace {
const Color kInk{0.169f, 0.176f, 0.259f, 1.0f}; // #2B2D42
const Vec2 kBackCentre{90.0f, 90.0f};
const Vec2 kTitleCentre{420.0f, 90.0f};
constexpr float kBlockZ = -1.0f; // nearer the camera than the cells at z 0
} // namespace

SceneObject& buildFrame(Engine& engine, const std::string& title) {
    buildMainCamera(engine);
    fifteen_scene::buildBackdrop(engine, "art/memory/background");
    SceneObject& ui = engine.createObject("UI");
    ui.addComponent<Canvas>();
    addLabel(engine, ui, "Title", kTitleCentre, {520.0f, 100.0f}, title, 76.0f);
    return ui;
}

SceneObject& addBack(Engine& engine, SceneObject& canvas, std::function<void()> onBack) {
    return fifteen_scene::addButton(engine, canvas, "Back", kBackCentre, {120.0f, 120.0f},
                                    "art/ui/button_back", std::move(onBack));
}

TextLabel& addLabel(Engine& engine, SceneObject& canvas, const std::string& name, Vec2 centre, Vec2 size,
                    const std::string& text, float fontSize) {
    TextLabel& label = fifteen_scene::addLabel(engine, canvas, name, centre, size, "", text, fontSize, true);
    label.color = Color(1.0f);
    label.rimColor = kInk;
    label.rimPixels = fontSize >= 60.0f ? 6.0f : 4.0f;
    return label;
}

SpriteView& addSprite(Engine& engine, SceneObject& object, const std::string& art, int order) {
    auto& view = object.addComponent<SpriteView>();
    view.sprite = engine.assets().sprite(art);
    view.sortingOrder = order;
    return view;
}

SceneObject& addBlock(Engine& engine, Vec2 centre, Vec2 size, bool enabled) {
    SceneObject& block = engine.createObject("Block");
    block.setLocalPosition({centre.x, centre.y, kBlockZ});
    auto& box = block.addComponent<BoxHitArea>();
    box.size = {size.x, size.y, 0.2f};
    box.setEnabled(enabled);
    return block;
}

} // namespace memory_scene
