/*
 * Assembles the whole pairs screen and wires it up, leaving the play itself to the components it
 * creates. The game object's components come first, because the panel builders store pointers to
 * their widgets in the HUD and capture the menu in their handlers; the links that need both panels
 * are made after these. No card is built here: the dealer gets a template, a function that makes a
 * fresh card when it is run, with clips, sprites and tints looked up beforehand. The slider, the
 * size chip and the tray picture all start at 3x2.
 */
#include "game/scenes/PairsScene.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationController.h"
#include "engine/drawing/ParticleEffect.h"
#include "engine/drawing/SpriteView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/common/PanelTurn.h"
#include "game/common/Palette.h"
#include "game/common/TextStyle.h"
#include "game/common/ParticleLifetime.h"
#include "game/pairs/BoardTray.h"
#include "game/pairs/PairsMenu.h"
#include "game/pairs/PairsRound.h"
#include "game/pairs/PairsCard.h"
#include "game/pairs/PairsDealer.h"
#include "game/pairs/PairsHud.h"
#include "game/scenes/MainCameraBuilder.h"
#include "game/scenes/PressableButton.h"
#include "game/scenes/ScreenUi.h"

#include <array>
#include <memory>
#include <string>

namespace {

using namespace screen_ui;

// The dealer's picture list and the tints both have this length, and a picture's number is its
// file name, 0 to 11. The largest board, 5x4, has 20 cards and so 10 pairs, fewer than the
// pictures.
constexpr int kPictures = 12;
const Vec3 kBoardCentre{0.0f, -1.3f, 0.0f}; ///< under the countdown, whatever the size
const Vec3 kCardSize{2.56f, 2.16f, 0.2f};   ///< the card art at full size, world units
constexpr float kHalfTurn = 0.12f;          ///< seconds: the card is edge-on halfway through a turn

// The tint of each picture id: the palette's colours and tones, each pair its own.
const std::array<Color, kPictures> kTints{
    palette::kBerry,    palette::kTangerine,     palette::kSun,        palette::kLeaf,
    palette::kSky,      palette::kOcean,         palette::kGrape,      palette::kBerryDark,
    palette::kLeafDark, palette::kTangerineDark, palette::kBerryLight, palette::kOceanLight};

// --- the card template

std::shared_ptr<const AnimationClip> restingClip() {
    // The paths start at the object that holds the animator, so they must match the child names
    // given in cardTemplate. The single keys at 0 hold one pose: full width, cover on, face off.
    auto clip = std::make_shared<AnimationClip>();
    clip->scale("Body", {{0.0f, Vec3(1.0f)}})
        .active("Body/Cover", {{0.0f, true}})
        .active("Body/Face", {{0.0f, false}});
    return clip;
}

/// The card flips about its upright axis: it narrows to its edge, changes side and widens again, lifted
/// a little at the middle of the turn.
std::shared_ptr<const AnimationClip> turnClip(bool up) {
    auto clip = std::make_shared<AnimationClip>();
    // The width runs 1, 0, 1 at 0, 0.12 and 0.24 s. The sides swap at 0.12 s, when the width is 0,
    // so the swap itself is not seen.
    clip->keys("Body", AnimatedProperty::ScaleX, {{0.0f, 1.0f}, {kHalfTurn, 0.0f}, {2 * kHalfTurn, 1.0f}})
        .keys("Body", AnimatedProperty::ScaleY, {{0.0f, 1.0f}, {kHalfTurn, 1.08f}, {2 * kHalfTurn, 1.0f}})
        .active("Body/Cover", {{0.0f, up}, {kHalfTurn, !up}})
        .active("Body/Face", {{0.0f, !up}, {kHalfTurn, up}});
    // Off while the card turns up or shows its face; on once it lies still face down.
    clip->event(0.0f, "f_SetBoxColAn", "false");
    if (!up) clip->event(2 * kHalfTurn, "f_SetBoxColAn", "true");
    return clip;
}

Template sparklesTemplate(SpritePtr sparkle) {
    return Template{[sparkle](Engine& engine) -> SceneObject& {
        SceneObject& object = engine.createObject("Sparkles");
        auto& effect = object.addComponent<ParticleEffect>();
        effect.sprite = sparkle;
        effect.sortingLayer = "Effects";
        effect.burst = 26;
        effect.setDuration(1.0f);
        effect.lifetime = {0.6f, 1.0f};
        effect.speed = {1.4f, 3.2f};
        effect.size = {0.3f, 0.55f};
        effect.radius = 0.45f;
        effect.gravity = {0.0f, -2.0f, 0.0f};
        effect.startColor = palette::kSun;
        effect.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
        effect.endSize = 0.4f;
        object.addComponent<ParticleLifetime>();
        return object;
    }};
}

// Sprites and clips are looked up once, and the template copies the pointers, so the cards made
// from it share them. The engine passed here is not captured: the inner function gets its own when
// it runs.
Template cardTemplate(Engine& engine) {
    auto resting = restingClip();
    auto turnUp = turnClip(true);
    auto turnDown = turnClip(false);
    SpritePtr back = engine.assets().sprite("art/pairs/card_back");
    SpritePtr face = engine.assets().sprite("art/pairs/card_face");
    Template sparkles = sparklesTemplate(engine.assets().sprite("art/pairs/sparkle"));
    std::vector<Color> tints(kTints.begin(), kTints.end());

    return Template{[=](Engine& e) -> SceneObject& {
        SceneObject& card = e.createObject("Card");
        card.tag = "GameItem";
        card.setLocalScale(Vec3(0.0f)); // grows in when started
        // The clips scale this child, while the growing in works on the card above it; on a single
        // object one scale would overwrite the other.
        SceneObject& body = e.createObject("Body", &card);
        SceneObject& backSide = e.createObject("Cover", &body);
        auto& backView = backSide.addComponent<SpriteView>();
        backView.sprite = back;
        backView.sortingOrder = 1;
        SceneObject& faceSide = e.createObject("Face", &body);
        auto& faceView = faceSide.addComponent<SpriteView>();
        faceView.sprite = face;
        faceView.sortingOrder = 1;
        faceSide.setActive(false);
        // A child of the face, so it shows and hides with it; order 2 puts it over the face's 1.
        // It gets no sprite here: the card component receives the view instead.
        SceneObject& picture = e.createObject("Picture", &faceSide);
        auto& pictureView = picture.addComponent<SpriteView>();
        pictureView.sortingOrder = 2;

        // The hit area sits on the card and not on the body, so the narrowing of a turn does not
        // shrink it.
        auto& hit = card.addComponent<BoxHitArea>();
        hit.size = kCardSize;
        auto& animator = card.addComponent<AnimationController>();
        animator.addState(PairsCard::kStateHidden, resting);
        animator.addState(PairsCard::kStateUp, turnUp);
        animator.addState(PairsCard::kStateDown, turnDown);
        // A card leaves the hidden state with its first turn up and has no transition back to it;
        // from then on it goes between up and down. The triggers are the words "true" for up and
        // "false" for down.
        animator.addTransition(PairsCard::kStateHidden, PairsCard::kStateUp).onTrigger("true");
        animator.addTransition(PairsCard::kStateUp, PairsCard::kStateDown).onTrigger("false");
        animator.addTransition(PairsCard::kStateDown, PairsCard::kStateUp).onTrigger("true");

        auto& item = card.addComponent<PairsCard>();
        item.animator = &animator;
        item.pictureView = &pictureView;
        item.tints = tints;
        item.sparklesTemplate = sparkles;
        return card;
    }};
}

// --- panels

struct Panels {
    SceneObject* settings = nullptr;
    SceneObject* game = nullptr;
};

// Builds one speed choice: a pill and a larger mark, which reaches 10 px past it on each side,
// (190 - 170) / 2. The mark of an unchosen speed is made transparent rather than left out, because
// the menu is given every mark along with its speed.
SceneObject& speedButton(Engine& engine, SceneObject& panel, PairsMenu& menu, const std::string& name,
                         Vec2 centre, float speed, const std::string& caption, bool chosen) {
    SceneObject& button = engine.createObject(name, &panel);
    place(button, centre, {170.0f, 104.0f});
    SceneObject& mark =
        uiObject(engine, button, "Mark", {85.0f, 52.0f}, {190.0f, 124.0f}, "art/pairs/speed_mark");
    UiImage* markImage = mark.getComponent<UiImage>();
    markImage->color = chosen ? palette::kCloud : Color(1.0f, 1.0f, 1.0f, 0.0f);
    SceneObject& pill =
        uiObject(engine, button, "Pill", {85.0f, 52.0f}, {170.0f, 104.0f}, "art/pairs/speed_button");
    addText(uiObject(engine, pill, "Text", {85.0f, 46.0f}, {170.0f, 80.0f}), caption, 44.0f);
    auto& control = addPressableButton(button);
    // The speed is copied but the menu is referenced, so the menu has to live as long as the
    // button.
    control.onClick.bind([&menu, speed] { menu.chooseSpeed(speed); });
    menu.speedMarks.emplace_back(speed, markImage);
    return button;
}

// Child positions are centres in pixels from the parent's top left, y down: 340 is the middle of
// the 680 px panel. Start gets no handler here, because the game panel it needs is not built yet;
// buildPairsScene binds it.
SceneObject& buildSettingsPanel(Engine& engine, SceneObject& canvas, PairsHud& ui, PairsMenu& menu) {
    SceneObject& panel = uiObject(engine, canvas, "SettingsPanel", {400.0f, 630.0f}, {680.0f, 860.0f},
                                  "art/pairs/settings_panel");
    addLabel(engine, panel, "Heading", {340.0f, 62.0f}, {600.0f, 80.0f}, "", engine.tr("CHOOSE YOUR GAME"), 44.0f);

    addLabel(engine, panel, "BoardCaption", {340.0f, 162.0f}, {600.0f, 60.0f}, "", engine.tr("BOARD SIZE"), 38.0f);
    SceneObject& sliderObject =
        uiObject(engine, panel, "SizeSlider", {260.0f, 246.0f}, {420.0f, 64.0f}, "art/pairs/slider_track");
    SceneObject& fill =
        uiObject(engine, sliderObject, "Fill", {210.0f, 32.0f}, {420.0f, 64.0f}, "art/pairs/slider_fill");
    // The knob travels between the track's first and last dots (32 and 388 px), so that it rests on the
    // dot of each size and stays clear of the size chip at "5x4".
    SceneObject& handleArea = uiObject(engine, sliderObject, "HandleArea", {210.0f, 32.0f}, {356.0f, 64.0f});
    // The four steps between five sizes are 356 / 4 = 89 px each. At the last one the knob's right
    // edge is at 50 + 388 + 42 = 480 px in the panel, 10 px short of the size chip, which starts
    // at 565 - 75 = 490.
    SceneObject& handle = engine.createObject("Handle", &handleArea);
    auto& handlePanel = handle.addComponent<Panel>();
    handlePanel.anchorMin = handlePanel.anchorMax = {0.0f, 0.5f};
    handlePanel.size = {84.0f, 84.0f};
    handle.addComponent<UiImage>().sprite = engine.assets().sprite("art/pairs/slider_handle");
    auto& slider = sliderObject.addComponent<Slider>();
    slider.minValue = 0.0f;
    // Whole values 0 to 4 give five stops, one for each tray picture that buildPairsScene loads;
    // another size needs a higher top value here and a tray there.
    slider.maxValue = 4.0f;
    slider.wholeNumbers = true;
    slider.minimumHitSize = {kThumbPixels, kThumbPixels}; // the track is thinner than a thumb
    slider.handle = &handlePanel;
    slider.fill = fill.getComponent<UiImage>();
    // Set without notifying, so the menu is not called while the scene is still being built; the
    // size chip's "3x2" is therefore written by hand below.
    slider.setValueWithoutNotify(0.0f);
    slider.onValueChanged.bind([&menu](float value) { menu.chooseSize(value); });
    ui.sizeText = &addLabel(engine, panel, "SizeText", {565.0f, 246.0f}, {150.0f, 96.0f},
                                "art/pairs/size_chip", "3x2", 46.0f);

    addLabel(engine, panel, "SpeedCaption", {340.0f, 352.0f}, {600.0f, 60.0f}, "", engine.tr("SPEED"), 38.0f);
    SceneObject& slow = speedButton(engine, panel, menu, "Speed1", {140.0f, 446.0f}, 0.5f, "x0.5", false);
    SceneObject& normal = speedButton(engine, panel, menu, "Speed2", {340.0f, 446.0f}, 1.0f, "x1", true);
    SceneObject& fast = speedButton(engine, panel, menu, "Speed3", {540.0f, 446.0f}, 2.0f, "x2", false);

    SceneObject& rewardChip =
        uiObject(engine, panel, "RewardChip", {340.0f, 578.0f}, {560.0f, 96.0f}, "art/pairs/reward_chip");
    addLabel(engine, rewardChip, "RewardCaption", {140.0f, 46.0f}, {220.0f, 80.0f}, "", engine.tr("REWARD"), 38.0f);
    ui.rewardText = &addLabel(engine, rewardChip, "Reward", {390.0f, 46.0f}, {300.0f, 80.0f}, "", "1", 44.0f);
    TextStyle::fit(*ui.rewardText); // its part of the chip, which ends 20 px past it
    ui.pointsText = &fitOnChip(addLabel(engine, panel, "Points", {340.0f, 680.0f}, {560.0f, 70.0f},
                                    "art/pairs/points_chip", engine.tr("You Points : ") + "0", 38.0f),
                           {560.0f, 70.0f});

    SceneObject& start =
        addButton(engine, panel, "Start", {340.0f, 786.0f}, {360.0f, 120.0f}, "art/ui/button_start", {});
    // The lookups rely on speedButton and addButton having put a Button on the object they return.
    // The back button is not in this list, as it lies outside the panel.
    ui.settingsControls = {&slider, slow.getComponent<Button>(), normal.getComponent<Button>(),
                              fast.getComponent<Button>(), start.getComponent<Button>()};
    return panel;
}

// Builds the panel closed: it is scaled to zero height, and each banner to zero width, instead of
// being switched off. The countdown and the banners hang below the 150 px panel but are its
// children, so they are hidden and turned with it.
SceneObject& buildGamePanel(Engine& engine, SceneObject& canvas, PairsHud& ui) {
    SceneObject& panel =
        uiObject(engine, canvas, "GamePanel", {400.0f, 232.0f}, {720.0f, 150.0f}, "art/pairs/game_panel");
    SceneObject& bar =
        uiObject(engine, panel, "TimeBar", {400.0f, 75.0f}, {560.0f, 72.0f}, "art/pairs/time_bar");
    SceneObject& fill =
        uiObject(engine, bar, "Fill", {291.0f, 36.0f}, {530.0f, 44.0f}, "art/pairs/time_fill");
    ui.timeBar = fill.getComponent<UiImage>();
    // The panel's top is at 232 - 75 = 157 px on the canvas, so the countdown's centre lies at 392
    // and the banners' at 770.
    ui.countdownText = &addLabel(engine, panel, "Countdown", {360.0f, 235.0f}, {300.0f, 150.0f}, "", "", 130.0f);

    // Over the middle of the board's tray.
    ui.winText = &addLabel(engine, panel, "WinText", {360.0f, 613.0f}, {700.0f, 170.0f}, "art/pairs/banner_win",
                         engine.tr("ALL PAIRS FOUND!"), 56.0f);
    ui.loseText = &addLabel(engine, panel, "LoseText", {360.0f, 613.0f}, {700.0f, 170.0f},
                          "art/pairs/banner_lose", engine.tr("TIME IS UP!"), 64.0f);
    // A child of the win banner, so it takes on the banner's zero width and opens only along with
    // it.
    ui.recordBadge = &addRecordBadge(engine, ui.winText->object(), {350.0f, 236.0f}); // under the banner
    for (TextLabel* result : {ui.winText, ui.loseText})
        result->object().setLocalScale({0.0f, 1.0f, 1.0f});
    panel.setLocalScale({1.0f, 0.0f, 1.0f}); // turned away until a round starts
    return panel;
}

} // namespace

void buildPairsScene(Engine& engine) {
    buildMainCamera(engine);
    buildBackdrop(engine, "art/pairs/background");

    SceneObject& board = engine.createObject("Board");
    board.setLocalPosition(kBoardCentre);
    // The tray's well is 4 px above its picture's centre (the frame's shadow hangs below).
    SceneObject& trayObject = engine.createObject("Tray", &board);
    trayObject.setLocalPosition({0.0f, -0.04f, 0.0f});
    auto& trayView = trayObject.addComponent<SpriteView>();
    // Below the cards, whose views use orders 1 and 2.
    trayView.sortingOrder = -1;

    SceneObject& gameObject = engine.createObject("Game");
    gameObject.addComponent<PanelTurn>();
    auto& init = gameObject.addComponent<PairsDealer>();
    auto& control = gameObject.addComponent<PairsRound>();
    auto& ui = gameObject.addComponent<PairsHud>();
    auto& menu = gameObject.addComponent<PairsMenu>();
    init.boardParent = &board;
    auto& tray = trayObject.addComponent<BoardTray>();
    tray.menu = &menu;
    tray.trayView = &trayView;
    for (const char* size : {"3x2", "4x2", "4x3", "4x4", "5x4"})
        tray.trays.push_back(engine.assets().sprite(std::string("art/pairs/tray_") + size));
    trayView.sprite = tray.trays[0];
    init.cardTemplate = cardTemplate(engine);
    for (int k = 0; k < kPictures; ++k)
        init.pictures.push_back(engine.assets().sprite("art/pairs/cards/" + std::to_string(k)));

    SceneObject& canvas = engine.createObject("UI");
    canvas.addComponent<Canvas>();
    addLabel(engine, canvas, "Title", {400.0f, 90.0f}, {440.0f, 110.0f}, "", engine.tr("PAIRS"), 76.0f);
    SceneObject& settings = buildSettingsPanel(engine, canvas, ui, menu);
    SceneObject& game = buildGamePanel(engine, canvas, ui);
    control.settingsPanel = &settings;
    tray.settingsPanel = &settings;
    control.gamePanel = &game;
    // The button is found by the name given in buildSettingsPanel, so the two must be renamed
    // together. The handler keeps the addresses of both panels, which is why it is bound only now.
    settings.findChild("Start")->getComponent<Button>()->onClick.bind(
        [&menu, &settings, &game] { menu.startRound(&settings, &game); });
    // Outside both panels, so that it always works.
    addButton(engine, canvas, "Back", {90.0f, 90.0f}, {120.0f, 120.0f}, "art/ui/button_back",
              [&menu] { menu.backToMenu(); });
}
