#include "game/scenes/RateUsBuilder.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/common/Palette.h"
#include "game/common/TextStyle.h"
#include "game/rating/RateUsWindow.h"
#include "game/scenes/RatingTexts.h"

#include <string>

namespace {

using rating::RateUsWindow;

/// Above every scene's own screen.
constexpr int kWindowSortOrder = 100;
/// Hidden a screen's height (and a little) above the place where it shows.
constexpr float kHiddenY = RateUsWindow::kShownY + 13.5f;
constexpr float kWindowZ = -1.0f;  ///< nearer the camera than any scene's hit areas
constexpr float kButtonZ = -0.1f;  ///< stars and buttons before the window's own blocker

/// A part of the window centred at `at` (world units from the screen's centre when the window is
/// shown): its panel for the drawing and its local position for the hit area, both hung below the
/// window's origin by the shown y, so that they stand where they are drawn.
SceneObject& addPart(Engine& engine, SceneObject& window, const std::string& name, Vec2 at, Vec2 sizePixels,
                     float z = 0.0f) {
    SceneObject& part = engine.createObject(name, &window);
    Vec2 hung{at.x, at.y - RateUsWindow::kShownY};
    part.setLocalPosition({hung.x, hung.y, z});
    auto& panel = part.addComponent<Panel>();
    panel.anchoredPosition = hung * design::kPixelsPerUnit;
    panel.size = sizePixels;
    return part;
}

UiImage& addImage(Engine& engine, SceneObject& part, const std::string& art) {
    auto& image = part.addComponent<UiImage>();
    image.sprite = engine.assets().sprite(art);
    return image;
}

BoxHitArea& addBox(SceneObject& part, Vec2 sizePixels) {
    auto& box = part.addComponent<BoxHitArea>();
    box.size = {sizePixels.x / design::kPixelsPerUnit, sizePixels.y / design::kPixelsPerUnit, 0.2f};
    return box;
}

TextLabel& addLine(Engine& engine, SceneObject& window, const std::string& name, Vec2 at, float fontSize) {
    SceneObject& part = addPart(engine, window, name, at, {600.0f, fontSize * 1.6f});
    auto& label = part.addComponent<TextLabel>();
    label.fontSize = fontSize;
    label.bold = true;
    label.wrap = false;
    label.rimPixels = fontSize * 0.12f;
    label.rimColor = palette::kInk;
    TextStyle::fit(label); // the longest language's line shrinks to the window's width
    return label;
}

} // namespace

SceneObject& buildRateUs(Engine& engine, const GameSettings& settings) {
    SceneObject& window = engine.createObject("RateUs");
    window.setLocalPosition({0.0f, kHiddenY, kWindowZ});
    window.addComponent<Canvas>().sortOrder = kWindowSortOrder;
    auto& rate = window.addComponent<RateUsWindow>();
    rate.appStoreId = settings.appStoreId;
    rate.showCount = settings.showCount;
    rate.texts = rateUsTexts();

    // The screen dims behind the window, and nothing beneath takes a press while it is there.
    const Vec2 screen{design::kWidth, design::kHeight};
    SceneObject& shade = addPart(engine, window, "Shade", {0.0f, 0.0f}, screen);
    addImage(engine, shade, "art/ui/fade").color = Color(1.0f, 1.0f, 1.0f, 0.55f);
    addBox(shade, screen).focusable = false; // it only keeps presses off the menu

    const Vec2 frame{680.0f, 620.0f};
    addImage(engine, addPart(engine, window, "Window", {0.0f, 0.6f}, frame), "art/rating/window");
    rate.line0Label = &addLine(engine, window, "Label0", {0.0f, 2.62f}, 50.0f);
    rate.line1Label = &addLine(engine, window, "Label1", {0.0f, 1.86f}, 40.0f);

    addImage(engine, addPart(engine, window, "StarRow", {0.0f, 0.52f}, {640.0f, 140.0f}), "art/rating/star_row");
    const Vec2 star{112.0f, 108.0f};
    for (int i = 0; i < 5; ++i) {
        SceneObject& each = addPart(engine, window, std::to_string(i), {(i - 2) * 1.2f, 0.52f}, star, kButtonZ);
        each.tag = "Rate_Star";
        addImage(engine, each, "art/rating/star").color = Color(1.0f, 1.0f, 1.0f, 0.5f);
        addBox(each, star);
        rate.stars.push_back(&each);
    }

    const Vec2 ok{260.0f, 104.0f};
    SceneObject& okButton = addPart(engine, window, "Ok", {0.0f, -1.05f}, ok, kButtonZ);
    okButton.tag = "Rate_Ok";
    addImage(engine, okButton, "art/rating/button_ok").color = Color(1.0f, 1.0f, 1.0f, RateUsWindow::kOkDimmedAlpha);
    BoxHitArea& okBox = addBox(okButton, ok);
    okBox.setEnabled(false);
    rate.okButton = &okButton;

    const Vec2 exit{100.0f, 104.0f};
    SceneObject& exitButton = addPart(engine, window, "Exit", {3.0f, 3.55f}, exit, kButtonZ);
    exitButton.tag = "Rate_Exit";
    addImage(engine, exitButton, "art/rating/button_exit");
    rate.buttonAreas = {&okBox, &addBox(exitButton, exit)};
    return window;
}
