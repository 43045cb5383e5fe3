/*
 * Makes the building pieces of the fifteen scenes: sprites in the world, and labels and buttons on
 * a canvas. The world pieces take a sorting layer and become root objects, while the canvas pieces
 * become children of the canvas passed in and are positioned through place. Each function returns
 * a reference to what it made, so a scene can go on to adjust it.
 */
#include "game/scenes/FifteenSceneParts.h"

#include "engine/Engine.h"
#include "engine/drawing/SpriteView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/common/TextStyle.h"
#include "game/scenes/PressableButton.h"

namespace fifteen_scene {

namespace {

/// A panel whose centre stands at `centre` (canvas pixels, y down).
void place(SceneObject& object, Vec2 centre, Vec2 size) {
    auto& panel = object.addComponent<Panel>();
    panel.setAnchor({0.0f, 1.0f}); // the canvas's top-left corner; positions run up, so y goes negative
    // Callers count y downwards and the panel counts it upwards, so a centre of (400, 196) becomes
    // (400, -196).
    panel.anchoredPosition = {centre.x, -centre.y};
    panel.size = size;
}
} // namespace

SceneObject& buildBackdrop(Engine& engine, const std::string& art) {
    SceneObject& backdrop = engine.createObject("Background");
    auto& view = backdrop.addComponent<SpriteView>();
    view.sprite = engine.assets().sprite(art);
    view.sortingLayer = "Background";
    return backdrop;
}

SceneObject& addWorldArt(Engine& engine, const std::string& name, const std::string& art, Vec3 position,
                         const std::string& layer, int order) {
    SceneObject& object = engine.createObject(name);
    // The object has no parent, so this is its place in the world.
    object.setPosition(position);
    auto& view = object.addComponent<SpriteView>();
    view.sprite = engine.assets().sprite(art);
    view.sortingLayer = layer;
    view.sortingOrder = order;
    return object;
}

TextLabel& addLabel(Engine& engine, SceneObject& canvas, const std::string& name, Vec2 centre, Vec2 size,
                    const std::string& chip, const std::string& text, float fontSize, bool bold) {
    SceneObject& object = engine.createObject(name, &canvas);
    place(object, centre, size);
    // An empty name means plain text: no image component is added at all.
    if (!chip.empty()) {
        auto& image = object.addComponent<UiImage>();
        image.sprite = engine.assets().sprite(chip);
        // The chip is only decoration, and a press on it should not stop there.
        image.catchesPresses = false;
    }
    auto& label = object.addComponent<TextLabel>();
    label.text = text;
    label.fontSize = fontSize;
    TextStyle::apply(label);
    // Set after TextStyle::apply so that the caller's choice has the last word over the common
    // look.
    label.bold = bold;
    return label;
}

SceneObject& addButton(Engine& engine, SceneObject& canvas, const std::string& name, Vec2 centre, Vec2 size,
                       const std::string& art, std::function<void()> onClick) {
    SceneObject& object = engine.createObject(name, &canvas);
    place(object, centre, size);
    object.addComponent<UiImage>().sprite = engine.assets().sprite(art);
    auto& button = addPressableButton(object);
    // Calling an empty std::function throws, so without a handler nothing is bound; the button can
    // still be given one later through the returned object.
    if (onClick) button.onClick.bind(std::move(onClick));
    return object;
}

} // namespace fifteen_scene
