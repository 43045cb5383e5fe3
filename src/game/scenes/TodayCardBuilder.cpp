#include "game/scenes/TodayCardBuilder.h"

#include "engine/Engine.h"
#include "engine/text/Translator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/common/SoundPlayer.h"
#include "game/common/Palette.h"
#include "game/common/SceneIndex.h"
#include "game/common/TextStyle.h"
#include "game/daily/CardBack.h"
#include "game/daily/TodayRun.h"
#include "game/scenes/ScreenUi.h"

#include <cctype>

using namespace screen_ui;

namespace {

// Canvas pixels, y down; the card's own from its top-left.
constexpr int kCardSortOrder = 90; ///< over the game's canvases, under the rate-us window
const Vec2 kCardCentre{400.0f, 640.0f};
const Vec2 kCardSize{640.0f, 760.0f};
constexpr float kInside = 560.0f; ///< the texts' width, inside the rim
const Vec2 kBandCentre{320.0f, 100.0f};
const Vec2 kBandSize{560.0f, 112.0f};
const Vec2 kNextCentre{320.0f, 640.0f};
const Vec2 kNextSize{360.0f, 120.0f};
constexpr float kHeadingPixels = 62.0f, kBigPixels = 120.0f, kCaptionPixels = 38.0f, kSmallPixels = 31.0f;
constexpr float kLinePixels = 40.0f, kTotalPixels = 72.0f;
constexpr float kShadeAlpha = 0.45f;

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

/// A line of the card in plain Ink (small print) or, rimmed, in `colour`.
TextLabel& line(Engine& engine, SceneObject& card, const std::string& name, float y, float pixels,
                const std::string& text, Color colour, bool rim, float lines = 1.0f) {
    TextLabel& label = addLabel(engine, card, name, {kCardSize.x * 0.5f, y}, {kInside, pixels * lines}, "",
                                text, pixels);
    label.color = colour;
    if (!rim) label.rimPixels = 0.0f;
    if (lines > 1.0f) {
        label.wrap = true;
        TextStyle::fit(label, TextFit::ShrinkThenWrap);
    } else {
        TextStyle::fit(label);
    }
    return label;
}

void gameResult(Engine& engine, SceneObject& card, const daily::TodayCard& shown) {
    const progress::GameInfo& game = progress::info(shown.game);
    line(engine, card, "Place", 200.0f, kCaptionPixels,
         // TRANSLATORS: the game's place in today's set: "GAME 2 OF 3".
         fillIn(engine.tr("GAME %d OF %d"), {std::to_string(shown.number), std::to_string(daily::kGamesInASet)}),
         palette::kInk, false);
    line(engine, card, "Points", 310.0f, kBigPixels, std::to_string(shown.points), game.colour, true);
    // Under the points in big figures: English says "points" whatever the count, other languages take its form.
    line(engine, card, "OutOf", 400.0f, kCaptionPixels, engine.trn("POINTS OF 100", "POINTS OF 100", shown.points),
         palette::kInk, false);
    line(engine, card, "Rule", 500.0f, kSmallPixels, shown.rule, palette::kInk, false, 2.0f);
}

void dayResult(Engine& engine, SceneObject& card, const daily::TodayCard& shown) {
    float y = 200.0f;
    for (std::size_t i = 0; i < shown.results.size(); ++i) {
        const auto& [game, points] = shown.results[i];
        line(engine, card, "Game" + std::to_string(i + 1), y, kLinePixels,
             engine.tr(progress::info(game).title) + ": " + std::to_string(points), palette::kInk, false);
        y += 62.0f;
    }
    line(engine, card, "Total", 420.0f, kTotalPixels, std::to_string(shown.total) + " / 300",
         palette::kOcean, true);
    line(engine, card, "Rule", 510.0f, kSmallPixels,
         // TRANSLATORS: %s is the last game's scoring rule: "100 at 1 min 30 s or less, 0 at 6 min".
         fillIn(engine.tr("Last game: %s. A new set at midnight!"), {shown.rule}), palette::kInk, false, 2.0f);
}

} // namespace

void buildTodayCard(Engine& engine, const daily::TodayCard& shown, std::function<void()> next) {
    SceneObject& root = engine.createObject("UI");
    root.addComponent<Canvas>().sortOrder = kCardSortOrder;
    // The shade takes every press around the card, so nothing of the game beneath is pressed.
    auto& shade = uiObject(engine, root, "Shade", {400.0f, 640.0f}, {800.0f, 1280.0f}).addComponent<UiImage>();
    shade.color = Color(palette::kInk.r, palette::kInk.g, palette::kInk.b, kShadeAlpha);

    SceneObject& card = uiObject(engine, root, "Today", kCardCentre, kCardSize, "art/today/card");
    const Color colour = shown.last ? palette::kOcean : progress::info(shown.game).colour;
    uiObject(engine, card, "Band", kBandCentre, kBandSize, "art/today/band").getComponent<UiImage>()->color = colour;
    TextStyle::fit(addLabel(engine, card, "Heading", kBandCentre, kBandSize - Vec2{60.0f, 20.0f}, "",
                            engine.tr(shown.last ? std::string("TODAY") : upper(progress::info(shown.game).title)),
                            kHeadingPixels));
    if (shown.last) dayResult(engine, card, shown);
    else gameResult(engine, card, shown);

    auto close = [&engine, &root] {
        if (engine.modal() == &root) engine.setModal(nullptr);
        root.setActive(false);
        root.destroy();
    };
    SceneObject& button = addButton(engine, card, "Next", kNextCentre, kNextSize, "art/today/button_next",
                                    [&engine, close, next = std::move(next)] {
                                        SoundPlayer::playEffect(engine, SoundPlayer::Effect::tap);
                                        close();
                                        next();
                                    });
    // Over a game of the set the back key leaves it for the menu; elsewhere it closes the card.
    root.addComponent<daily::CardBack>().onBack = [&engine, close] {
        close();
        if (daily::TodayRun::running(engine)) engine.loadScene(scene::MainMenu);
    };
    addText(uiObject(engine, button, "Text", kNextSize * 0.5f - Vec2{0.0f, 6.0f}, kNextSize), engine.tr("NEXT"), 56.0f);
    engine.setModal(&root);
}
