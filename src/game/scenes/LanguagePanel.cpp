/*
 * Builds the language list and the globe button that leads to it. The globe holds a function that
 * builds the list on demand, so the menu can open without making it. The list is a canvas with a
 * shade over the whole frame, a card and a button for each language, with presses passed to one
 * LanguageChooser. It is handed back switched off, and showing it is left to the caller.
 */
#include "game/scenes/LanguagePanel.h"

#include "engine/Engine.h"
#include "engine/focus/SpokenName.h"
#include "engine/picking/HitArea.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/common/Palette.h"
#include "game/menu/LanguageChooser.h"
#include "game/menu/Languages.h"
#include "game/scenes/ScreenUi.h"

using namespace screen_ui;

namespace {
// Canvas pixels: two columns of six names on a card in the middle of the frame.
constexpr Vec2 kCardCentre{400.0f, 640.0f};
constexpr Vec2 kCardSize{720.0f, 860.0f};
constexpr Vec2 kNameSize{320.0f, 100.0f};
// Columns stand at x 230 and 570, so the 320 px names leave 20 px between them and 30 px to the
// card's sides.
constexpr float kColumnGap = 170.0f; ///< from the card's middle to a column's
// Six rows run from y 330 to 950. A thirteenth language would land at 1074, below the card's end
// at 1070.
constexpr float kFirstRow = 330.0f, kRowStep = 124.0f;
constexpr float kNamePixels = 40.0f;
constexpr int kCanvasOrder = 20; ///< over the menu's other screen art
} // namespace

LanguageChooser& buildLanguagePanel(Engine& engine) {
    SceneObject& root = engine.createObject("LanguagePanel");
    root.addComponent<Canvas>().sortOrder = kCanvasOrder;
    auto& chooser = root.addComponent<LanguageChooser>();

    // A press beside the card closes the list.
    SceneObject& shade = addButton(engine, root, "Shade", {400.0f, 640.0f}, {800.0f, 1280.0f}, "art/ui/white",
                                   [&chooser] { chooser.close(); });
    shade.getComponent<UiImage>()->color = Color(palette::kInk.r, palette::kInk.g, palette::kInk.b, 0.55f);
    SceneObject& card = uiObject(engine, root, "Card", kCardCentre, kCardSize, "art/ui/panel");
    card.getComponent<UiImage>()->catchesPresses = true; // a press between the names keeps the list up

    const auto& all = languages::all();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The handler keeps this reference, so the table behind `all` has to stay in place as long
        // as the buttons do.
        const languages::Language& language = all[i];
        // Even places go left and odd ones right: i = 3 is the right column's second row, at (570,
        // 454).
        const float x = kCardCentre.x + (i % 2 == 0 ? -kColumnGap : kColumnGap);
        const float y = kFirstRow + kRowStep * static_cast<float>(i / 2);
        SceneObject& button = addButton(engine, root, language.code, {x, y}, kNameSize, "art/progress/chip",
                                        [&chooser, &language] { chooser.choose(language); });
        SceneObject& text = uiObject(engine, button, "Name", {kNameSize.x * 0.5f, kNameSize.y * 0.5f + 4.0f},
                                     {kNameSize.x - 40.0f, 80.0f});
        TextLabel& name = addText(text, language.ownName, kNamePixels);
        name.wrap = false;
        // Kept in the table's order, so name i belongs to language i.
        chooser.names.push_back(&name);
    }
    root.setActive(false);
    return chooser;
}

void buildLanguageButton(Engine& engine, SceneObject& group, float y) {
    SceneObject& globe = engine.createObject("language", &group);
    globe.setLocalPosition({0.0f, y, 0.0f});
    globe.tag = "Language";
    globe.addComponent<SpokenName>().text = engine.tr("Language");
    addSprite(engine, globe, "art/menu/button_language", 9);
    globe.addComponent<BoxHitArea>().fitToSprite();
    // The return type is spelled out because a lambda would otherwise return the chooser by value
    // instead of the one in the scene.
    globe.addComponent<LanguageButton>().buildChooser = [&engine]() -> LanguageChooser& {
        return buildLanguagePanel(engine);
    };
}
