#include "game/scenes/ProgressScene.h"

#include "engine/Engine.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/common/Palette.h"
#include "game/common/TextStyle.h"
#include "game/progress/Chart.h"
#include "game/progress/Days.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressScreen.h"
#include "game/progress/Records.h"
#include "game/scenes/MainCameraBuilder.h"
#include "game/scenes/ScreenUi.h"

#include <cctype>

using namespace screen_ui;

namespace {

// Canvas pixels, y down. The back button and the title share the top line; the days played sit under
// them, and the six cards fill the rest, one above the other.
const Vec2 kBackCentre{90.0f, 90.0f};
const Vec2 kTitleCentre{440.0f, 90.0f};
const Vec2 kChipSize{360.0f, 100.0f};
const Vec2 kInARowCentre{212.0f, 200.0f};
const Vec2 kInAllCentre{588.0f, 200.0f};
const Vec2 kCardSize{740.0f, 156.0f}; // the panel's 136 px and its shadow
constexpr float kFirstCardTop = 262.0f;
constexpr float kCardPitch = 158.0f;

// Inside a card (pixels from its top-left): the badge, the text column, the chart's well.
const Vec2 kBadgeCentre{66.0f, 72.0f};
const Vec2 kBadgeSize{76.0f, 80.0f};
constexpr float kTextLeft = 116.0f;
constexpr float kTextWidth = 292.0f;
const Vec2 kWellCentre{571.0f, 74.0f};
const Vec2 kWellSize{290.0f, 116.0f};
// Line heights: the game's name, its record, the chart's caption and hint, the days played.
constexpr float kNamePixels = 34.0f, kRecordPixels = 32.0f, kSmallPixels = 31.0f, kDaysPixels = 38.0f;
// The bars' area in the well: a 12 px margin at the sides, the base line 16 px above its bottom.
constexpr float kBarsLeft = 12.0f, kBarsRight = 12.0f, kBarsTop = 14.0f, kBarsBottom = 18.0f;
constexpr float kBarOutline = 2.0f;

const Color kRecordColour{0.0f, 0.91f, 1.0f, 1.0f}; // the records' cyan, as on the records panel
const Color kStubColour = palette::kMist; // a round without a time

UiImage& addImage(Engine& engine, SceneObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                  const std::string& art) {
    auto& image = uiObject(engine, parent, name, centre, size).addComponent<UiImage>();
    if (!art.empty()) image.sprite = engine.assets().sprite(art);
    image.catchesPresses = false;
    return image;
}

TextLabel& addText(Engine& engine, SceneObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                   const std::string& text, float fontSize, Color colour, bool rim) {
    auto& label = uiObject(engine, parent, name, centre, size).addComponent<TextLabel>();
    label.text = text;
    label.fontSize = fontSize;
    TextStyle::apply(label);
    label.color = colour;
    if (!rim) label.rimPixels = 0.0f;
    return label;
}

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string daysInARowText(const Engine& engine, int days) {
    return engine.trn("%d DAY IN A ROW", "%d DAYS IN A ROW", days);
}

std::string daysInAllText(const Engine& engine, int days) {
    return engine.trn("%d DAY IN ALL", "%d DAYS IN ALL", days);
}

/// The chart's bars in the well: each an Ink quad with the game's colour inset by the outline.
void buildChart(Engine& engine, SceneObject& well, const progress::Chart& chart, Color colour) {
    const float width = kWellSize.x - kBarsLeft - kBarsRight;
    const float height = kWellSize.y - kBarsTop - kBarsBottom;
    const float pitch = width / static_cast<float>(progress::Chart::kMostBars);
    const float barWidth = pitch - 2.0f;
    // The latest round stands at the right end, so a short history fills the well from the right.
    const float firstLeft = kBarsLeft + pitch * static_cast<float>(progress::Chart::kMostBars - chart.bars.size());
    for (std::size_t i = 0; i < chart.bars.size(); ++i) {
        const progress::Bar& bar = chart.bars[i];
        const float barHeight = std::max(bar.height * height, 2.0f * kBarOutline + 2.0f);
        const Vec2 centre{firstLeft + pitch * static_cast<float>(i) + pitch * 0.5f,
                          kWellSize.y - kBarsBottom - barHeight * 0.5f};
        UiImage& rim = addImage(engine, well, "Bar" + std::to_string(i), centre, {barWidth, barHeight}, "");
        rim.color = palette::kInk;
        UiImage& fill = addImage(engine, rim.object(), "Fill", {barWidth * 0.5f, barHeight * 0.5f},
                                 {barWidth - 2.0f * kBarOutline, barHeight - 2.0f * kBarOutline}, "");
        fill.color = bar.lost ? kStubColour : colour;
    }
}

void buildCard(Engine& engine, SceneObject& canvas, const progress::GameInfo& game, float top) {
    SceneObject& card = uiObject(engine, canvas, game.scene, {400.0f, top + kCardSize.y * 0.5f}, kCardSize);
    auto& panel = card.addComponent<UiImage>();
    panel.sprite = engine.assets().sprite("art/progress/card");
    panel.catchesPresses = false;
    addImage(engine, card, "Badge", kBadgeCentre, kBadgeSize, "art/menu/badge/" + std::to_string(game.wheelBadge));

    const Preferences& prefs = engine.prefs();
    const progress::Chart chart = progress::chartOf(progress::history(engine), game);
    // Pairs: the total beside the title, the best board's time as the record.
    const bool pairs = game.game == progress::Game::Pairs;
    const std::string record = pairs ? progress::pairsBestWords(prefs, engine.texts())
                                    : progress::recordWords(prefs, game.game, engine.texts());
    const float textCentre = kTextLeft + kTextWidth * 0.5f;
    auto left = [](TextLabel& label) {
        label.horizontal = HorizontalAlign::Left;
        return &label;
    };
    left(addText(engine, card, "Title", {textCentre, 40.0f}, {kTextWidth, 40.0f}, engine.tr(upper(game.title)), kNamePixels,
                 game.colour, true));
    if (pairs)
        addText(engine, card, "Points", {textCentre, 40.0f}, {kTextWidth, 40.0f}, progress::pairsPointsWords(prefs, engine.texts()),
                kSmallPixels, kRecordColour, true)
            .horizontal = HorizontalAlign::Right;
    left(addText(engine, card, "Record", {textCentre, 74.0f}, {kTextWidth, 36.0f},
                 record.empty() ? engine.tr("No record yet") : withCapitalStart(record), kRecordPixels, kRecordColour, true));
    left(addText(engine, card, "Caption", {textCentre, 106.0f}, {kTextWidth, 32.0f}, engine.tr(progress::chartCaption(game)),
                 kSmallPixels, palette::kInk, false));

    UiImage& well = addImage(engine, card, "Chart", kWellCentre, kWellSize, "art/progress/well");
    if (chart.bars.empty()) {
        TextLabel& hint = addText(engine, well.object(), "Hint", {kWellSize.x * 0.5f, kWellSize.y * 0.5f},
                                  {kWellSize.x - 24.0f, kWellSize.y - 12.0f}, engine.tr(game.firstHint), kSmallPixels,
                                  palette::kInk, false);
        hint.wrap = true;
    } else {
        buildChart(engine, well.object(), chart, game.colour);
    }
}

} // namespace

void buildProgressScene(Engine& engine) {
    buildMainCamera(engine);
    buildBackdrop(engine, "art/progress/background");

    SceneObject& controller = engine.createObject("Progress");
    auto& screen = controller.addComponent<ProgressScreen>();

    SceneObject& ui = engine.createObject("UI");
    ui.addComponent<Canvas>();
    addLabel(engine, ui, "Title", kTitleCentre, {540.0f, 90.0f}, "", engine.tr("MY PROGRESS"), 62.0f, true);
    addButton(engine, ui, "Back", kBackCentre, {120.0f, 120.0f}, "art/ui/button_back", [&screen] { screen.Back(); });

    const progress::DaysPlayed days = progress::daysPlayed(progress::history(engine), engine.platform().localDate());
    addLabel(engine, ui, "DaysInARow", kInARowCentre, kChipSize, "art/progress/chip", daysInARowText(engine, days.inARow),
             kDaysPixels, true);
    addLabel(engine, ui, "DaysInAll", kInAllCentre, kChipSize, "art/progress/chip", daysInAllText(engine, days.inAll),
             kDaysPixels, true);

    float top = kFirstCardTop;
    for (const progress::GameInfo& game : progress::games()) {
        buildCard(engine, ui, game, top);
        top += kCardPitch;
    }
}
