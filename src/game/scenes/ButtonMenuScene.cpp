/*
 * Lays out the button menu as two canvases: the menu itself, with its title and buttons, and a
 * rating popup sorted above it. Most button handlers go through a ButtonMenuController, which gets
 * its links from the settings before the buttons are built; the back button loads the main menu
 * directly. The popup is filled in first, then handed to a PopupManager that also holds the menu's
 * canvas and the rating key. The RatingPopupCheck object comes last, when the manager already has
 * its popup.
 */
#include "game/scenes/ButtonMenuScene.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/common/Palette.h"
#include "game/common/SceneIndex.h"
#include "game/common/SoundPlayer.h"
#include "game/common/TextStyle.h"
#include "game/menu/ButtonMenuController.h"
#include "game/menu/RatingPopupCheck.h"
#include "game/rating/Popup.h"
#include "game/rating/PopupManager.h"
#include "game/scenes/MainCameraBuilder.h"
#include "game/scenes/RatingTexts.h"
#include "game/scenes/ScreenUi.h"

#include <array>
#include <functional>
#include <string>

namespace {

using screen_ui::addCentredButton;
using screen_ui::placeCentred;

constexpr int kPopupSortOrder = 10; ///< over the menu's own buttons
/// The back button's centre line, canvas y 90 (pixels above the canvas centre).
constexpr float kTopLine = 550.0f;

// The handlers made here keep a bare pointer to `menu` and a reference to the engine, so both have
// to live as long as the buttons can be pressed.
void buildButtons(Engine& engine, SceneObject& ui, ButtonMenuController& menu) {
    // The title on the back button's line, as on every game screen, in the two-word title's size.
    SceneObject& title = engine.createObject("Title", &ui);
    // as wide as the room between the back button and its mirror, with 10 px of air on each side
    placeCentred(title, {0.0f, kTopLine}, {480.0f, 100.0f});
    auto& heading = title.addComponent<TextLabel>();
    heading.text = engine.tr("ALL GAMES");
    heading.fontSize = 62.0f;
    heading.wrap = false;
    TextStyle::apply(heading);
    TextStyle::fit(heading);

    struct Game {
        const char* art;
        void (ButtonMenuController::*click)();
    };
    // The order here is the order on screen from the top down, and it also gives the object names,
    // Button1 for memories to Button5 for pairs.
    const std::array<Game, 5> games{{{"memories", &ButtonMenuController::playMemories},
                                     {"numbers", &ButtonMenuController::playNumbers},
                                     {"circles", &ButtonMenuController::playCircles},
                                     {"fifteen", &ButtonMenuController::playNumberFifteen},
                                     {"pairs", &ButtonMenuController::playPairs}}};
    ButtonMenuController* owner = &menu;
    for (std::size_t i = 0; i < games.size(); ++i) {
        // Copied out because `games` is gone once this function returns, while the handler runs
        // later; the lambda holds the member pointer by value.
        auto click = games[i].click;
        // Rows are 150 apart and 130 high, leaving 20 px between them: i = 0 sits at y 390 and i =
        // 4 at -210. That last button ends at -275, clear of the lower pair, whose tops are at
        // -335; a sixth row at -360 would run into them.
        addCentredButton(engine, ui, "Button" + std::to_string(i + 1),
                         {0.0f, 390.0f - 150.0f * static_cast<float>(i)}, {560.0f, 130.0f},
                         std::string("art/menu/list_") + games[i].art, [owner, click] { (owner->*click)(); });
    }
    addCentredButton(engine, ui, "OtherGames", {-148.0f, -395.0f}, {280.0f, 120.0f},
                     "art/menu/list_other_games", [owner] { owner->openOtherGames(); });
    addCentredButton(engine, ui, "Rate", {148.0f, -395.0f}, {280.0f, 120.0f}, "art/menu/list_rate",
                     [owner] { owner->rateApp(); });
    addCentredButton(engine, ui, "Back", {-310.0f, kTopLine}, {120.0f, 120.0f}, "art/ui/button_back",
                     [&engine] {
                         SoundPlayer::playEffect(engine, SoundPlayer::Effect::tap);
                         engine.loadScene(scene::MainMenu);
                     });
}

/// The rating popup: a canvas of its own over the menu, waiting above the top edge until it is due.
Popup& buildPopup(Engine& engine) {
    SceneObject& root = engine.createObject("Popup");
    root.addComponent<Canvas>().sortOrder = kPopupSortOrder;
    Panel& own = placeCentred(root, {0.0f, 0.0f}, {640.0f, 400.0f});
    auto& popup = root.addComponent<Popup>();
    popup.data.showType = ShowType::FromTop;
    // The root's own panel is the one that moves, so the picture, the text and both buttons, being
    // its children, travel with it.
    popup.data.movingPanel = &own;
    // With the height of 400 the open popup covers y 55 to 455, which stays below the title's box
    // (from 500 up) but lies over the first two game buttons and part of the third.
    popup.data.shownPosition = {0.0f, 255.0f, 0.0f}; // under the title
    popup.data.texts = ratePopupTexts();

    SceneObject& back = engine.createObject("Back", &root);
    back.addComponent<Panel>().stretch();
    back.addComponent<UiImage>().sprite = engine.assets().sprite("art/rating/popup");

    SceneObject& text = engine.createObject("Text", &root);
    placeCentred(text, {0.0f, 62.0f}, {580.0f, 180.0f});
    auto& label = text.addComponent<TextLabel>();
    label.fontSize = 46.0f;
    label.bold = true;
    label.rimPixels = 5.0f;
    label.rimColor = palette::kInk;
    TextStyle::fit(label, TextFit::WrapThenShrink);
    // The label gets no text here: the popup holds both the label and the texts in its data, so
    // the wording is settled on its side.
    popup.rateText = &label;

    Popup* owner = &popup;
    addCentredButton(engine, root, "Rate", {-135.0f, -112.0f}, {240.0f, 100.0f}, "art/rating/popup_rate",
                     [owner] { owner->rateApp(); });
    addCentredButton(engine, root, "Later", {135.0f, -112.0f}, {240.0f, 100.0f}, "art/rating/popup_later",
                     [owner] { owner->hide(); });
    return popup;
}

} // namespace

void buildButtonMenuScene(Engine& engine, const GameSettings& settings) {
    buildMainCamera(engine);

    screen_ui::buildBackdrop(engine, "art/menu/background");

    SceneObject& ui = engine.createObject("UI");
    Canvas& canvas = ui.addComponent<Canvas>();
    SceneObject& controller = engine.createObject("ButtonMenu");
    auto& menu = controller.addComponent<ButtonMenuController>();
    menu.rateLink = settings.rateLink();
    menu.otherGamesLink = settings.otherGamesLink();
    buildButtons(engine, ui, menu);

    // The manager is made before the initialiser, so its set-up comes first; it lives with this scene.
    SceneObject& popups = engine.createObject("PopupManager");
    auto& manager = popups.addComponent<PopupManager>();
    // This is the menu's canvas, not the popup's own, which has a separate Canvas on its root.
    manager.mainCanvas = &canvas;
    manager.rateKey = settings.rateKey;
    manager.keepOnLoads = false;
    Popup& popup = buildPopup(engine);
    // The delay comes from the settings, unlike the popup's other data, and is set before the
    // manager gets the popup.
    popup.data.showDelayCount = settings.showDelayCount;
    manager.popups.push_back(&popup);

    engine.createObject("MenuInit").addComponent<RatingPopupCheck>();
}
