#include "game/scenes/ProgressScene.h"

#include "engine/Engine.h"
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
constexpr float kNameRowWidth = 308.0f; // the name's row reaches to the well's edge
constexpr float kRowGap = 8.0f;         // between the name and the pairs' points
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

/// How wide the label's text is at its own size.
float naturalWidth(const TextLabel& label) {
    const TextBox unbounded{1.0e6f, 1.0e6f, TextFit::Shrink, label.fontSize};
    return label.engine().platform().fitText(TextFitRequest{label.text, label.fontSize, label.bold, unbounded}).width;
}

/// The name's row of the pairs card: the name at the left, the points at the right. The points take the
/// room they need as long as the name keeps enough for itself at the smallest size; each fits its part.
void shareNameRow(TextLabel& name, TextLabel& points) {
    const float nameLeast = naturalWidth(name) * TextStyle::kSmallestPixels / name.fontSize;
    const float pointsWidth = std::min(naturalWidth(points), kNameRowWidth - kRowGap - nameLeast);
    TextStyle::fit(name, TextFit::Shrink, {kNameRowWidth - kRowGap - pointsWidth, name.fontSize});
    TextStyle::fit(points, TextFit::Shrink, {pointsWidth, name.fontSize});
}

std::string capitalised(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string daysText(int days, const char* what) {
    return std::to_string(days) + (days == 1 ? " DAY " : " DAYS ") + what;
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
    const std::string record = pairs ? progress::pairsBestWords(prefs) : progress::recordWords(prefs, game.game);
    const float textCentre = kTextLeft + kTextWidth * 0.5f;
    auto left = [](TextLabel& label) {
        label.horizontal = HorizontalAlign::Left;
        return &label;
    };
    const float rowCentre = kTextLeft + kNameRowWidth * 0.5f;
    TextLabel& name = *left(addText(engine, card, "Title", {rowCentre, 40.0f}, {kNameRowWidth, 40.0f},
                                    upper(game.title), kNamePixels, game.colour, true));
    // A line each, its own height: the rows stand closer than their rectangles.
    auto oneLine = [](TextLabel& label) { TextStyle::fit(label, TextFit::Shrink, {0.0f, label.fontSize}); };
    oneLine(name);
    if (pairs) {
        TextLabel& points = addText(engine, card, "Points", {rowCentre, 40.0f}, {kNameRowWidth, 40.0f},
                                    progress::pairsPointsWords(prefs), kSmallPixels, kRecordColour, true);
        points.horizontal = HorizontalAlign::Right;
        shareNameRow(name, points);
    }
    oneLine(*left(addText(engine, card, "Record", {textCentre, 74.0f}, {kTextWidth, 36.0f},
                                 record.empty() ? "No record yet" : capitalised(record), kRecordPixels,
                                 kRecordColour, true)));
    oneLine(*left(addText(engine, card, "Caption", {textCentre, 106.0f}, {kTextWidth, 32.0f},
                                 progress::chartCaption(game), kSmallPixels, palette::kInk, false)));

    UiImage& well = addImage(engine, card, "Chart", kWellCentre, kWellSize, "art/progress/well");
    if (chart.bars.empty()) {
        TextLabel& hint = addText(engine, well.object(), "Hint", {kWellSize.x * 0.5f, kWellSize.y * 0.5f},
                                  {kWellSize.x - 24.0f, kWellSize.y - 12.0f}, game.firstHint, kSmallPixels,
                                  palette::kInk, false);
        hint.wrap = true;
        TextStyle::fit(hint, TextFit::WrapThenShrink);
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
    TextStyle::fit(addLabel(engine, ui, "Title", kTitleCentre, {540.0f, 90.0f}, "", "MY PROGRESS", 62.0f, true));
    addButton(engine, ui, "Back", kBackCentre, {120.0f, 120.0f}, "art/ui/button_back", [&screen] { screen.Back(); });

    const progress::DaysPlayed days = progress::daysPlayed(progress::history(engine), engine.platform().localDate());
    // The days on their chips, clear of the pills' ends (18 px: "0 DAYS IN A ROW" keeps its size).
    const Vec2 chipText{kChipSize.x - 36.0f, 0.0f};
    TextStyle::fit(addLabel(engine, ui, "DaysInARow", kInARowCentre, kChipSize, "art/progress/chip",
                            daysText(days.inARow, "IN A ROW"), kDaysPixels, true),
                   TextFit::Shrink, chipText);
    TextStyle::fit(addLabel(engine, ui, "DaysInAll", kInAllCentre, kChipSize, "art/progress/chip",
                            daysText(days.inAll, "IN ALL"), kDaysPixels, true),
                   TextFit::Shrink, chipText);

    float top = kFirstCardTop;
    for (const progress::GameInfo& game : progress::games()) {
        buildCard(engine, ui, game, top);
        top += kCardPitch;
    }
}
