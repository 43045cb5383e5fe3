#include "game/scenes/MainMenuScene.h"

#include "engine/Engine.h"
#include "engine/drawing/MeshView.h"
#include "engine/drawing/SpriteView.h"
#include "engine/drawing/WorldText.h"
#include "engine/focus/SpokenName.h"
#include "game/common/MeshLayer.h"
#include "game/common/TextLayer.h"
#include "game/common/Palette.h"
#include "game/common/SceneIndex.h"
#include "game/common/TextStyle.h"
#include "game/menu/MenuButton.h"
#include "game/menu/GameWheel.h"
#include "game/menu/MenuButtons.h"
#include "game/menu/FadeFollow.h"
#include "game/menu/MainMenuController.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressEntry.h"
#include "game/progress/Records.h"
#include "game/scenes/LanguagePanel.h"
#include "game/scenes/MainCameraBuilder.h"
#include "game/scenes/PressableButton.h"
#include "game/scenes/ScreenUi.h"
#include "game/scenes/TodayEntryBuilder.h"

#include <array>
#include <cmath>
#include <string>

namespace {

using screen_ui::addSprite;

// The scene each wheel position opens: 0 pairs, 1 memories, 2 numbers, 3 circles, 4 number fifteen,
// 5 picture fifteen (the order of the spoken names).
constexpr std::array<int, 6> kWheelScenes{scene::Pairs,   scene::Memories,      scene::Numbers,
                                           scene::Circles, scene::NumberFifteen, scene::PictureFifteen};
constexpr int kPromoEntry = 42;

// The wheel: centred on the screen's left edge and shown at 0.7, so that the front panel, slid out to
// (6.9, 0.04) in the wheel's frame, ends just inside the right edge, and the panels above and below it
// (at +-60 degrees, slid in) show on the wheel's rim.
const Vec3 kWheelCentre{-4.0f, 0.2f, 0.0f};
constexpr float kWheelScale = 0.7f;
constexpr float kWheelRadius = 3.9f; ///< the disc, wheel units
const Vec3 kFrontPosition{6.9f, 0.04f, 0.0f};
const Vec3 kInPosition{3.15f, 0.04f, 0.0f};
constexpr float kStep = 60.0f;

// Where the opening animation's elements start; they end where MainMenuController moves them.
const Vec3 kMascotStart{0.65f, -9.0f, 0.0f};
const Vec3 kStandStart{-2.9f, 0.0f, 0.0f}; // arrives at the centre within the first second
const Vec3 kOrnamentLeftStart{-3.0f, 7.5f, 0.0f};
const Vec3 kOrnamentRightStart{3.0f, 7.5f, 0.0f};

const Color kHidden{1.0f, 1.0f, 1.0f, 0.0f};


/// The same picture with another pivot (the point that sits at the object's origin).
SpritePtr pivoted(SpritePtr sprite, Vec2 pivot) {
    auto copy = std::make_shared<Sprite>(*sprite);
    copy->pivot = pivot;
    return copy;
}

SceneObject& placed(Engine& engine, const std::string& name, Vec3 position, SceneObject* parent = nullptr) {
    SceneObject& object = engine.createObject(name, parent);
    object.setLocalPosition(position);
    return object;
}

/// Panel k: its badge, its card (unfolding to the right of the badge) and its name on the card.
SceneObject& buildPanel(Engine& engine, GameWheel& wheel, SceneObject& arm, int k, bool front) {
    SceneObject& panel = placed(engine, std::to_string(kWheelScenes[k]), front ? kFrontPosition : kInPosition, &arm);
    panel.tag = "Levels";
    addSprite(engine, panel, "art/menu/badge/" + std::to_string(k), 5);
    auto& hit = panel.addComponent<BoxHitArea>();
    hit.center = {1.7f, 0.0f, 0.0f}; // badge and card
    hit.size = {5.4f, 1.9f, 0.2f};
    hit.setEnabled(front);
    if (const SceneEntry* game = engine.scenes().byIndex(kWheelScenes[k]))
        panel.addComponent<SpokenName>().text = engine.tr(game->title);

    SceneObject& card = placed(engine, "Fon", {-0.2f, 0.0f, 0.0f}, &panel);
    auto& cardView = card.addComponent<SpriteView>();
    cardView.sprite = pivoted(engine.assets().sprite("art/menu/fon/" + std::to_string(k)), {0.0f, 0.5f});
    cardView.sortingOrder = 3;
    card.setLocalScale({front ? 1.0f : 0.0f, 1.0f, 1.0f});
    // The rail hangs off the card's folding edge, so it reaches back to the rim as the card unfolds;
    // drawn under the disc, it shows only between the rim and the badge.
    SceneObject& rail = placed(engine, "Rail", {-0.55f, 0.0f, 0.0f}, &card);
    auto& railView = rail.addComponent<SpriteView>();
    railView.sprite = pivoted(engine.assets().sprite("art/menu/rail"), {1.0f, 0.5f});
    railView.sortingOrder = 0;

    SceneObject& name = placed(engine, "Name", {2.58f, 0.0f, 0.0f}, &panel); // between badge and card end
    auto& nameView = addSprite(engine, name, "art/menu/name/" + std::to_string(k), 6);
    nameView.color = front ? Color(1.0f) : kHidden;

    wheel.panels.push_back(&panel);
    wheel.backgrounds.push_back(&card);
    wheel.gameNames.push_back(&nameView);
    return panel;
}

/// The wheel on its stand; panel MainMenuController::frontGame is in front, the wheel turned to show it.
SceneObject& buildWheel(Engine& engine, SceneObject& stand) {
    const int front = MainMenuController::frontGame;
    SceneObject& wheel = placed(engine, "Wheel", kWheelCentre, &stand);
    wheel.tag = "circle";
    wheel.setLocalScale(Vec3(kWheelScale)); // all three: a sphere scales by the largest
    wheel.setLocalEuler({0.0f, 0.0f, kStep * static_cast<float>(front)});
    addSprite(engine, wheel, "art/menu/wheel", 1);
    wheel.addComponent<SphereHitArea>().radius = kWheelRadius;
    wheel.addComponent<SpokenName>().text = engine.tr("Turn the wheel");
    auto& circle = wheel.addComponent<GameWheel>();
    circle.wheel = &wheel;
    for (int k = 0; k < static_cast<int>(kWheelScenes.size()); ++k) {
        // Each panel on an arm of its own, turned back by 60 k: with the wheel at 60 k it points right.
        SceneObject& arm = engine.createObject("Arm" + std::to_string(k), &wheel);
        arm.setLocalEuler({0.0f, 0.0f, -kStep * static_cast<float>(k)});
        buildPanel(engine, circle, arm, k, k == front);
    }
    return wheel;
}

SceneObject& buildButton(Engine& engine, SceneObject& group, MenuButtons::ButtonType kind, const std::string& name,
                         const std::string& art, float y, const std::string& spoken) {
    SceneObject& button = placed(engine, name, {0.0f, y, 0.0f}, &group);
    button.addComponent<SpokenName>().text = engine.tr(spoken);
    button.tag = "but";
    addSprite(engine, button, art, 9);
    button.addComponent<BoxHitArea>().fitToSprite();
    button.addComponent<MenuButton>().kind = kind;
    return button;
}

/// The leader, site and rate buttons in a column on the right, grown in by the opening animation.
SceneObject& buildButtons(Engine& engine) {
    SceneObject& group = placed(engine, "Buttons", {3.15f, -4.25f, 0.0f});
    group.setLocalScale(Vec3(0.0f));
    using Kind = MenuButtons::ButtonType;
    buildButton(engine, group, Kind::leaderboard, "leaderbord", "art/menu/button_leader", 1.25f, translatable("Records"));
    buildButton(engine, group, Kind::site, "site", "art/menu/button_site", 0.0f, translatable("Our website"));
    buildButton(engine, group, Kind::rate, "rate", "art/menu/button_rate", -1.25f, translatable("Rate the game"));
    return group;
}

/// A game entry outside the wheel: the button menu (8) or the cross-promoted app (42), its caption
/// under the tile in the game's type, at the captions' size once the entry's scale is applied.
void buildEntry(Engine& engine, int index, const std::string& art, const std::string& caption, Vec3 position) {
    constexpr float kEntryScale = 0.9f;
    constexpr float kCaptionPixels = 38.0f;
    constexpr float kCaptionWidth = 250.0f; ///< design pixels: the entry's middle stands 140 px from the edge
    SceneObject& entry = placed(engine, std::to_string(index), position);
    entry.tag = "Levels";
    entry.setLocalScale({kEntryScale, kEntryScale, 1.0f});
    addSprite(engine, entry, art, 9);
    entry.addComponent<BoxHitArea>().fitToSprite();

    SceneObject& label = placed(engine, "Caption", {0.0f, -0.68f, 0.0f}, &entry); // under the tile, in its room
    auto& text = label.addComponent<WorldText>();
    text.text = caption;
    text.fontPixels = kCaptionPixels / kEntryScale;
    TextStyle::apply(text);
    // Within the screen's margin on the left, whatever the language's words.
    TextStyle::fit(text, {kCaptionWidth / kEntryScale, 2.0f * text.fontPixels}, TextFit::ShrinkThenWrap);
    text.color = palette::kCloud;
    text.sortingOrder = 9;
}

/// The leader panel: the mascot's speech bubble with a record line for each game and, below them, the
/// entry `Progress` to the progress screen; hidden until the leader button is released. On the white
/// card the title is Ocean and the records plain Ink; the entry stays white on its Ocean pill.
void buildLeaderPanel(Engine& engine, MainMenuController& menu) {
    // Its tail's tip over the mascot's head.
    SceneObject& bubble = placed(engine, "LeaderPanel", {-0.05f, -0.68f, 0.0f});
    auto& back = addSprite(engine, bubble, "art/menu/leader_panel", 12, "Foreground");
    back.color = kHidden;
    // The open bubble takes every press on its body (its art's 624 x 570 px, whose middle stands 17 px
    // above the picture's; the tail and the clear margins let presses through). It stands in front of
    // the wheel, whose sphere reaches 2.73 towards the camera, and behind its own lines.
    constexpr float kBubbleDepth = -3.0f, kLinesDepth = -3.5f;
    auto& body = bubble.addComponent<BoxHitArea>();
    body.center = {0.0f, 0.17f, kBubbleDepth};
    body.size = {6.24f, 5.7f, 0.2f};
    body.setEnabled(false);
    menu.leaderPanelArea = &body;

    progress::history(engine); // read now, so a damaged history is set aside as the menu opens
    std::vector<std::string> records;
    for (const progress::GameInfo& game : progress::games())
        records.push_back(progress::recordLine(engine.prefs(), game.game, engine.texts()));

    // Text pixels: the card's inner rim is 588 x 514, its middle 17 above the bubble's (over the tail).
    // Each line keeps to the rim's width less a margin; a record too long for one line even at the
    // smallest size takes two. The block of lines (with air between them) is centred in the rim.
    constexpr float kTextWidth = 540.0f, kCardMiddle = 17.0f;
    constexpr float kTitleGap = 22.0f, kLineGap = 14.0f, kEntryGap = 26.0f, kPillHeight = 84.0f;
    struct Line {
        std::string name;
        std::string text;
        float fontPixels;
        Color colour;
        bool rim;
    };
    std::vector<Line> lines{{"Record0", engine.tr("MY RECORDS"), 42.0f, palette::kOcean, true}};
    for (const std::string& record : records)
        lines.push_back({"Record" + std::to_string(lines.size()), record, 36.0f, palette::kInk, false});
    lines.push_back({"Progress", engine.tr("MY PROGRESS"), 38.0f, palette::kCloud, true});

    std::vector<WorldText*> texts;
    std::vector<float> heights;
    float height = 0.0f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool entry = i + 1 == lines.size();
        SceneObject& line = placed(engine, lines[i].name, {0.0f, 0.0f, 0.0f}, &bubble);
        auto& text = line.addComponent<WorldText>();
        text.text = lines[i].text;
        text.fontPixels = lines[i].fontPixels;
        TextStyle::apply(text);
        if (!lines[i].rim) text.rimPixels = 0.0f;
        text.color = Color(lines[i].colour.r, lines[i].colour.g, lines[i].colour.b, 0.0f);
        const float room = entry ? 300.0f : kTextWidth; // the entry: within its pill's ends
        TextStyle::fit(text, {room, text.fontPixels * 2.0f}, TextFit::ShrinkThenWrap);
        const float shown = entry ? kPillHeight : text.fitted().height;
        text.box.height = entry ? text.fontPixels : shown; // its box: the lines it takes
        texts.push_back(&text);
        heights.push_back(shown);
        height += shown + (i == 0 ? kTitleGap : i + 2 == lines.size() ? kEntryGap : entry ? 0.0f : kLineGap);
    }
    float top = kCardMiddle + height * 0.5f; // text pixels above the bubble's middle
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool entry = i + 1 == lines.size();
        WorldText& text = *texts[i];
        SceneObject& line = text.object();
        line.setLocalPosition({0.0f, (top - heights[i] * 0.5f) / 100.0f, 0.0f});
        top -= heights[i] + (i == 0 ? kTitleGap : i + 2 == lines.size() ? kEntryGap : kLineGap);
        auto& layers = line.addComponent<TextLayer>();
        layers.layer = "Foreground";
        layers.order = 14;
        auto& hit = line.addComponent<BoxHitArea>();
        hit.center.z = kLinesDepth;
        hit.size = {static_cast<float>(text.text.size()) * text.fontPixels * 0.0062f, text.fontPixels / 100.0f, 0.2f};
        hit.setEnabled(false);
        hit.focusable = entry; // the records only show; the entry opens the progress screen
        menu.leaderEntries.push_back(&text);
        if (!entry) continue;
        // The entry stands on a pill that fades with its text.
        SceneObject& pill = placed(engine, "ProgressPill", {0.0f, 0.0f, 0.0f}, &line);
        auto& pillView = addSprite(engine, pill, "art/menu/progress_entry", 13, "Foreground");
        pillView.color = kHidden;
        auto& pillFade = pill.addComponent<FadeFollow>();
        pillFade.source = &text;
        pillFade.target = &pillView;
        hit.size = {3.5f, kThumbPixels / design::kPixelsPerUnit, 0.2f}; // the whole pill, a thumb high
        line.addComponent<ProgressEntry>();
    }
    auto& follow = bubble.addComponent<FadeFollow>();
    follow.source = menu.leaderEntries.front();
    follow.target = &back;
}

} // namespace

void buildMainMenuScene(Engine& engine, const GameSettings& settings) {
    buildMainCamera(engine);

    SceneObject& controller = engine.createObject("MainMenu");
    auto& menu = controller.addComponent<MainMenuController>();
    menu.fadeCurve = AnimationCurve::easeInOut(0.0f, 0.0f, 1.0f, 1.0f);
    menu.promoLink = settings.promotedAppLink();
    menu.siteLink = settings.publisherSearchLink();
    menu.rateLink = settings.rateLink();

    SceneObject& background = engine.createObject("Background");
    addSprite(engine, background, "art/menu/background", 0, "Background");

    SceneObject& mascot = placed(engine, "Mascot", kMascotStart);
    addSprite(engine, mascot, "art/menu/mascot", 7);

    SceneObject& stand = placed(engine, "WheelStand", kStandStart);
    SceneObject& halo = placed(engine, "Halo", kWheelCentre, &stand);
    halo.setLocalScale({kWheelScale, kWheelScale, 1.0f});
    addSprite(engine, halo, "art/menu/wheel_halo", 0).color = kHidden;
    SceneObject& wheel = buildWheel(engine, stand);

    SceneObject& ornamentLeft = placed(engine, "OrnamentLeft", kOrnamentLeftStart);
    addSprite(engine, ornamentLeft, "art/menu/ornament_left", 8);
    SceneObject& ornamentRight = placed(engine, "OrnamentRight", kOrnamentRightStart);
    addSprite(engine, ornamentRight, "art/menu/ornament_right", 8);

    // The light bars unfold from the middle, one to each side (the left one by a negative x scale). Each
    // reaches a little past the middle into the other, so their edges leave no seam there.
    SpritePtr bar = pivoted(engine.assets().sprite("art/menu/light_bar"), {0.04f, 0.5f});
    SceneObject& barRight = placed(engine, "LightBarRight", {0.0f, 4.62f, 0.0f});
    SceneObject& barLeft = placed(engine, "LightBarLeft", {0.0f, 4.62f, 0.0f});
    for (SceneObject* each : {&barRight, &barLeft}) {
        auto& view = each->addComponent<SpriteView>();
        view.sprite = bar;
        view.sortingOrder = 8;
        each->setLocalScale({0.0f, 1.0f, 0.0f});
    }

    SceneObject& subtitle = placed(engine, "Subtitle", {0.0f, 4.08f, 0.0f});
    addSprite(engine, subtitle, "art/menu/subtitle", 8).color = kHidden;

    SceneObject& buttons = buildButtons(engine);

    // The title is a mesh: MeshLayer puts it on its layer and makes it transparent until it fades in.
    SceneObject& title = placed(engine, "Title", {0.0f, 5.5f, 0.0f});
    auto& mesh = title.addComponent<MeshView>();
    mesh.texture = engine.assets().sprite("art/menu/title");
    mesh.fitToTexture();
    mesh.materialColor = kHidden; // already unseen in the frame the scene is built in
    auto& titleLayers = title.addComponent<MeshLayer>();
    titleLayers.layer = "Foreground";
    titleLayers.order = 10;

    SceneObject& hint = placed(engine, "Hint", {1.75f, -0.95f, 0.0f}); // clear of the leader panel
    addSprite(engine, hint, "art/menu/hint", 8).color = kHidden;

    // Far enough from the left edge for the wider caption to keep the screen's margin.
    buildEntry(engine, scene::ButtonMenu, "art/menu/entry_all_games", engine.tr("All games"), {-2.6f, -3.65f, 0.0f});
    buildEntry(engine, kPromoEntry, "art/menu/entry_more_games", engine.tr("More games"), {-2.6f, -5.3f, 0.0f});

    buildLeaderPanel(engine, menu);
    buildMenuTodayEntry(engine, buttons, menu.leaderPanelArea);
    buildLanguageButton(engine, buttons, 2.5f); // above the trophy, beside the records

    menu.openingParts = {&mascot,   &stand,    &ornamentLeft, &ornamentRight, &background, &barRight, &barLeft,
                    &subtitle, &buttons,  &halo,         &title,         &hint,       &wheel};
}
