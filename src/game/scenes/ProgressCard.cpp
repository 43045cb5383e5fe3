#include "game/scenes/ProgressCard.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/common/SoundPlayer.h"
#include "game/common/Palette.h"
#include "game/common/TextStyle.h"
#include "game/progress/CardTexts.h"
#include "game/progress/Chart.h"
#include "game/progress/Progress.h"
#include "game/progress/Records.h"
#include "game/scenes/ProgressChartView.h"
#include "game/scenes/ScreenUi.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

using namespace screen_ui;

namespace {

// Pixels from the card's top-left: the badge, the text column, the chart's well.
const Vec2 kCardSize{740.0f, 156.0f}; // the panel's 136 px and its shadow
const Vec2 kBadgeCentre{66.0f, 72.0f};
const Vec2 kBadgeSize{76.0f, 80.0f};
constexpr float kTextLeft = 116.0f;
constexpr float kTextWidth = 292.0f;
constexpr float kGap = 6.0f;
constexpr float kNameRowWidth = 308.0f; ///< the pairs card's name and points reach to the well's edge
const Vec2 kWellCentre{571.0f, 74.0f};
// The pairs board's tab at the well's top right (pixels from the well's top-left).
const Vec2 kTabCentre{226.0f, 24.0f};
const Vec2 kTabSize{100.0f, 36.0f};
constexpr float kTabArrow = 28.0f; ///< the arrowed tab's extra length
// Line heights: the game's name, its best, its last result and small print.
constexpr float kNamePixels = 34.0f, kRecordPixels = 32.0f, kSmallPixels = 31.0f;
const float kTitleY = 40.0f, kRecordY = 74.0f, kLastY = 106.0f;

const Color kRecordColour = palette::kOcean; // results and information, as on the records bubble

TextLabel& addLine(Engine& engine, SceneObject& parent, const std::string& name, float left, float width,
                   float y, float height, const std::string& text, float fontSize, Color colour, bool rim) {
    auto& label =
        uiObject(engine, parent, name, {left + width * 0.5f, y}, {width, height}).addComponent<TextLabel>();
    label.text = text;
    label.fontSize = fontSize;
    TextStyle::apply(label);
    label.color = colour;
    label.horizontal = HorizontalAlign::Left;
    if (!rim) label.rimPixels = 0.0f;
    TextStyle::fit(label, TextFit::Shrink, {0.0f, fontSize}); // one line, its own height
    return label;
}

/// How wide the label's text is at its own size.
float naturalWidth(const TextLabel& label) {
    const TextBox unbounded{1.0e6f, 1.0e6f, TextFit::Shrink, label.fontSize};
    return label.engine().platform().fitText(TextFitRequest{label.text, label.fontSize, label.bold, unbounded}).width;
}

/// The pairs card's first line: the name at the left, the points at the right. The points take the room
/// they need as long as the name keeps enough for itself at the smallest size; each fits its part.
void shareNameRow(TextLabel& name, TextLabel& points, float rowWidth) {
    const float nameLeast = naturalWidth(name) * TextStyle::kSmallestPixels / name.fontSize;
    const float pointsWidth = std::min(naturalWidth(points), rowWidth - kGap - nameLeast);
    TextStyle::fit(name, TextFit::Shrink, {rowWidth - kGap - pointsWidth, name.fontSize});
    TextStyle::fit(points, TextFit::Shrink, {pointsWidth, points.fontSize});
}

std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

/// The pairs card's board sizes and which one its chart shows.
struct PairsBoards {
    std::vector<std::string> sizes; ///< most rounds first
    std::size_t shown = 0;
    std::string current() const { return sizes.empty() ? std::string() : sizes[shown]; }
};

struct CardParts {
    SceneObject* well = nullptr;
    TextLabel* record = nullptr;
    TextLabel* last = nullptr;
    TextLabel* tab = nullptr;
};

/// The pairs chart's board tab; with an arrow when a press shows another board, the size left of it.
TextLabel& addBoardTab(Engine& engine, SceneObject& well, bool arrow) {
    SceneObject* parent = &well;
    Vec2 centre = kTabCentre;
    if (arrow) {
        parent = &uiObject(engine, well, "Tab", kTabCentre - Vec2{kTabArrow * 0.5f, 0.0f},
                           kTabSize + Vec2{kTabArrow, 0.0f}, "art/progress/size_tab_next");
        centre = kTabSize * 0.5f;
    }
    TextLabel& size = addText(uiObject(engine, *parent, "Board", centre, kTabSize, arrow ? "" : "art/progress/size_tab"),
                              "", kSmallPixels);
    size.box = TextBox{}; // a board's size ("5x4") reads the same in every language and always fits its tab
    return size;
}

/// Writes the card's texts and chart for the board `size` (pairs; empty for the other games).
void fill(Engine& engine, const CardParts& parts, const progress::GameInfo& game, const std::string& size) {
    const progress::History& history = progress::history(engine);
    const progress::CardTexts texts = progress::cardTexts(engine.prefs(), history, game.game, size, engine.texts());
    parts.record->text = texts.record;
    parts.last->text = texts.last;
    if (parts.tab) parts.tab->text = size;
    if (SceneObject* old = parts.well->findChild("Plot")) {
        old->setActive(false);
        old->destroy();
    }
    progress_view::buildPlot(engine, *parts.well, progress::chartOf(history, game, size), game);
}

} // namespace

void buildProgressCard(Engine& engine, SceneObject& canvas, const progress::GameInfo& game, float top) {
    SceneObject& card = uiObject(engine, canvas, game.scene, {400.0f, top + kCardSize.y * 0.5f}, kCardSize,
                                 "art/progress/card");
    uiObject(engine, card, "Badge", kBadgeCentre, kBadgeSize,
             "art/menu/badge/" + std::to_string(game.wheelBadge));

    const bool pairs = game.game == progress::Game::Pairs;
    TextLabel& title = addLine(engine, card, "Title", kTextLeft, kTextWidth, kTitleY, 40.0f, engine.tr(upper(game.title)),
                               kNamePixels, game.colour, true);
    CardParts parts;
    parts.record = &addLine(engine, card, "Record", kTextLeft, kTextWidth, kRecordY, 36.0f, "", kRecordPixels,
                            kRecordColour, false);
    parts.last = &addLine(engine, card, "Last", kTextLeft, kTextWidth, kLastY, 32.0f, "", kSmallPixels,
                          palette::kInk, false);
    if (!pairs) {
        parts.well =
            &uiObject(engine, card, "Chart", kWellCentre, progress_view::kWellSize, "art/progress/well");
        fill(engine, parts, game, {});
        return;
    }

    TextLabel& points = addLine(engine, card, "Points", kTextLeft, kNameRowWidth, kTitleY, 40.0f,
                                progress::pairsPointsWords(engine.prefs(), engine.texts()), kSmallPixels, kRecordColour, false);
    points.horizontal = HorizontalAlign::Right;
    shareNameRow(title, points, kNameRowWidth);
    auto boards = std::make_shared<PairsBoards>();
    boards->sizes = progress::pairsSizesPlayed(progress::history(engine));
    // More boards than one: the chart is a button that shows the next.
    const bool more = boards->sizes.size() > 1;
    parts.well =
        more ? &addButton(engine, card, "Chart", kWellCentre, progress_view::kWellSize, "art/progress/well",
                          {})
             : &uiObject(engine, card, "Chart", kWellCentre, progress_view::kWellSize, "art/progress/well");
    if (!boards->sizes.empty()) parts.tab = &addBoardTab(engine, *parts.well, more);
    fill(engine, parts, game, boards->current());
    if (Button* next = parts.well->getComponent<Button>())
        next->onClick.bind([&engine, parts, boards, about = &game] {
            SoundPlayer::playEffect(engine, SoundPlayer::Effect::tap);
            boards->shown = (boards->shown + 1) % boards->sizes.size();
            fill(engine, parts, *about, boards->current());
        });
}
