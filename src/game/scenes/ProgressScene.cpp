#include "game/scenes/ProgressScene.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/common/TextStyle.h"
#include "game/progress/Days.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressScreen.h"
#include "game/scenes/CalendarView.h"
#include "game/scenes/MainCameraBuilder.h"
#include "game/scenes/ProgressCard.h"
#include "game/scenes/ScreenUi.h"

using namespace screen_ui;

namespace {

// Canvas pixels, y down. The back button and the title share the top line; the days played sit under
// them, and the six cards fill the rest, one above the other.
const Vec2 kBackCentre{90.0f, 90.0f};
const Vec2 kTitleCentre{440.0f, 90.0f};
const Vec2 kChipSize{360.0f, 100.0f};
const Vec2 kInARowCentre{212.0f, 200.0f};
const Vec2 kInAllCentre{588.0f, 200.0f};
constexpr float kFirstCardTop = 262.0f;
constexpr float kCardPitch = 158.0f;

// Line height of the days played.
constexpr float kDaysPixels = 38.0f;

std::string daysInARowText(const Engine& engine, int days) {
    return engine.trn("%d DAY IN A ROW", "%d DAYS IN A ROW", days);
}

std::string daysInAllText(const Engine& engine, int days) {
    return engine.trn("%d DAY IN ALL", "%d DAYS IN ALL", days);
}

} // namespace

void buildProgressScene(Engine& engine) {
    buildMainCamera(engine);
    buildBackdrop(engine, "art/progress/background");

    SceneObject& controller = engine.createObject("Progress");
    auto& screen = controller.addComponent<ProgressScreen>();

    SceneObject& ui = engine.createObject("UI");
    ui.addComponent<Canvas>();
    TextStyle::fit(addLabel(engine, ui, "Title", kTitleCentre, {440.0f, 90.0f}, "", engine.tr("MY PROGRESS"), 62.0f, true));
    addButton(engine, ui, "Back", kBackCentre, {120.0f, 120.0f}, "art/ui/button_back", [&screen] { screen.goBack(); });

    const progress::DaysPlayed days = progress::daysPlayed(progress::history(engine), engine.platform().localDate());
    // The days on their chips, clear of the pills' ends (18 px: "0 DAYS IN A ROW" keeps its size).
    const Vec2 chipText{kChipSize.x - 36.0f, 0.0f};
    TextStyle::fit(addLabel(engine, ui, "DaysInARow", kInARowCentre, kChipSize, "art/progress/chip",
                            daysInARowText(engine, days.inARow), kDaysPixels, true),
                   TextFit::Shrink, chipText);
    TextStyle::fit(addLabel(engine, ui, "DaysInAll", kInAllCentre, kChipSize, "art/progress/chip",
                            daysInAllText(engine, days.inAll), kDaysPixels, true),
                   TextFit::Shrink, chipText);

    float top = kFirstCardTop;
    std::vector<SceneObject*> cards;
    for (const progress::GameInfo& game : progress::games()) {
        buildProgressCard(engine, ui, game, top);
        cards.push_back(ui.findChild(game.scene));
        top += kCardPitch;
    }
    buildCalendarPage(engine, ui, std::move(cards));
}
