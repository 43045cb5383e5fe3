/*
 * Makes the objects of a screen in two families: world sprites, ordered by sorting layer and
 * number, and UI panels carrying an image, a text or a button. The UI helpers build on each other:
 * uiObject creates a child and places it, addLabel puts addText's label on it, and both button
 * makers finish in makeButton. They return references to what they made, so callers can adjust it
 * further.
 */
#include "game/scenes/ScreenUi.h"

#include "engine/Engine.h"
#include "engine/drawing/SpriteView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/common/TextStyle.h"
#include "game/progress/RecordBadge.h"
#include "game/scenes/PressableButton.h"

namespace screen_ui {

SceneObject& buildBackdrop(Engine& engine, const std::string& art) {
    SceneObject& backdrop = engine.createObject("Background");
    auto& view = backdrop.addComponent<SpriteView>();
    view.sprite = engine.assets().sprite(art);
    // The order within the layer keeps the component's default; addWorldArt takes one where art on
    // the same layer must be stacked.
    view.sortingLayer = "Background";
    return backdrop;
}

SceneObject& addWorldArt(Engine& engine, const std::string& name, const std::string& art, Vec3 position,
                         const std::string& layer, int order) {
    SceneObject& object = engine.createObject(name);
    object.setPosition(position);
    auto& view = object.addComponent<SpriteView>();
    view.sprite = engine.assets().sprite(art);
    view.sortingLayer = layer;
    view.sortingOrder = order;
    return object;
}

SpriteView& addSprite(Engine& engine, SceneObject& object, const std::string& art, int order,
                      const std::string& layer) {
    auto& view = object.addComponent<SpriteView>();
    view.sprite = engine.assets().sprite(art);
    view.sortingLayer = layer;
    view.sortingOrder = order;
    return view;
}

Panel& place(SceneObject& object, Vec2 centre, Vec2 size) {
    auto& panel = object.addComponent<Panel>();
    panel.setAnchor({0.0f, 1.0f}); // the parent's top-left corner; positions run up, so y goes negative
    // A centre of {90, 90} becomes {90, -90}: 90 px right of the parent's left edge and 90 px
    // below its top.
    panel.anchoredPosition = {centre.x, -centre.y};
    panel.size = size;
    return panel;
}

Panel& placeCentred(SceneObject& object, Vec2 offset, Vec2 size) {
    auto& panel = object.addComponent<Panel>();
    // No anchor is set, so the offset counts from the panel's default one, and y goes in without
    // the sign change made in place().
    panel.anchoredPosition = offset;
    panel.size = size;
    return panel;
}

SceneObject& uiObject(Engine& engine, SceneObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                      const std::string& art) {
    SceneObject& object = engine.createObject(name, &parent);
    place(object, centre, size);
    // With no art named the object stays a bare panel, which serves as a box for text or other
    // children.
    if (!art.empty()) {
        auto& image = object.addComponent<UiImage>();
        image.sprite = engine.assets().sprite(art);
        // Decoration must not swallow presses meant for what lies under it, such as a text's chip
        // over a button.
        image.catchesPresses = false;
    }
    return object;
}

TextLabel& addText(SceneObject& object, const std::string& text, float fontSize) {
    auto& label = object.addComponent<TextLabel>();
    label.text = text;
    label.fontSize = fontSize;
    TextStyle::apply(label);
    // Its rectangle is its box: a longer text (another language's words) wraps, then shrinks to keep in it.
    TextStyle::fit(label, TextFit::WrapThenShrink);
    return label;
}

TextLabel& addLabel(Engine& engine, SceneObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                    const std::string& chip, const std::string& text, float fontSize, bool bold) {
    TextLabel& label = addText(uiObject(engine, parent, name, centre, size, chip), text, fontSize);
    // Set after addText has applied the common style, so that the caller's choice of weight is the
    // one that stays.
    label.bold = bold;
    return label;
}

TextLabel& fitOnChip(TextLabel& label, Vec2 chip) {
    // Takes 20 px off each end: a chip 360 wide leaves 320 for the text. This fit is made after
    // the one in addText, which allowed wrapping.
    TextStyle::fit(label, TextFit::Shrink, {chip.x - 40.0f, chip.y});
    return label;
}

namespace {
Button& makeButton(Engine& engine, SceneObject& object, const std::string& art, std::function<void()> onClick) {
    // Unlike the images from uiObject, this one keeps its default handling of presses.
    object.addComponent<UiImage>().sprite = engine.assets().sprite(art);
    auto& button = addPressableButton(object);
    // An empty function is not bound, so a caller can pass none and bind its own handler through
    // the returned button.
    if (onClick) button.onClick.bind(std::move(onClick));
    return button;
}
} // namespace

SceneObject& addButton(Engine& engine, SceneObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                       const std::string& art, std::function<void()> onClick) {
    SceneObject& object = engine.createObject(name, &parent);
    place(object, centre, size);
    makeButton(engine, object, art, std::move(onClick));
    return object;
}

Button& addCentredButton(Engine& engine, SceneObject& parent, const std::string& name, Vec2 offset, Vec2 size,
                         const std::string& art, std::function<void()> onClick) {
    SceneObject& object = engine.createObject(name, &parent);
    placeCentred(object, offset, size);
    return makeButton(engine, object, art, std::move(onClick));
}

RecordBadge& addRecordBadge(Engine& engine, SceneObject& parent, Vec2 centre) {
    // The art's pill (288 x 76) stands 2 px above its picture's middle, over its shadow.
    SceneObject& badge = uiObject(engine, parent, "RecordBadge", centre, {300.0f, 92.0f}, "art/ui/record_badge");
    SceneObject& words = engine.createObject("Text", &badge);
    // The offset runs up, so 2 px lifts the words to the pill's middle; 248 of its 288 px leaves
    // 20 free at each end.
    placeCentred(words, {0.0f, 2.0f}, {248.0f, 76.0f});
    addText(words, engine.tr("New record!"), 38.0f);
    // The component sits on the badge, not on the words, so the caller's handle belongs to the
    // parent of both picture and text.
    return badge.addComponent<RecordBadge>();
}

} // namespace screen_ui
