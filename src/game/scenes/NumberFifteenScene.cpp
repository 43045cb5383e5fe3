#include "game/scenes/NumberFifteenScene.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "game/fifteen/FifteenNumber.h"
#include "game/scenes/MainCameraBuilder.h"
#include "game/scenes/ScreenUi.h"

using fifteen::FifteenNumber;
using namespace screen_ui;

namespace {
// Canvas pixels (y down). The board covers x 133..667, y 240..773: four rows above the screen's middle.
// Its tray (612 px) frames it from y 201 to 813, and holds the win's texts once the board is gone.
const Vec2 kBackCentre{90.0f, 90.0f};
const Vec2 kTitleCentre{400.0f, 80.0f};
const Vec2 kTimeCentre{400.0f, 164.0f};
const Vec2 kWinCentre{400.0f, 380.0f}; // where the board was
const Vec2 kTimeCountCentre{400.0f, 530.0f};
const Vec2 kLastTimeCentre{400.0f, 635.0f};
const Vec2 kRecordCentre{400.0f, 746.0f}; // under the times
const Vec2 kInfoCentre{400.0f, 880.0f};
const Vec2 kStartCentre{400.0f, 1010.0f};
/// The board's centre in world units (the slicer stands it one tile height above the screen's middle).
const Vec3 kTrayPosition{0.0f, 4.0f / 3.0f, 0.0f};
} // namespace

void buildNumberFifteenScene(Engine& engine) {
    // The faces are only loaded when a board is dealt: check them with the scene, so that a missing
    // face stops the app's start with its name rather than a game without a board.
    const std::size_t faces = engine.assets().spritesIn("Numbers").size();
    if (faces < static_cast<std::size_t>(FifteenNumber::rows * FifteenNumber::columns))
        throw AssetError("missing number faces: assets/Numbers holds " + std::to_string(faces) + " of 16");

    buildMainCamera(engine);
    buildBackdrop(engine, "art/fifteen/background");
    addWorldArt(engine, "Tray", "art/fifteen/board_tray", kTrayPosition, "Background", 1);

    SceneObject& gameObject = engine.createObject("Game");
    FifteenNumber& game = gameObject.addComponent<FifteenNumber>();

    SceneObject& ui = engine.createObject("UI");
    ui.addComponent<Canvas>();
    addLabel(engine, ui, "Title", kTitleCentre, {420.0f, 100.0f}, "", engine.tr("FIFTEEN"), 76.0f, true);
    game.timeText = &fitOnChip(addLabel(engine, ui, "Time", kTimeCentre, {320.0f, 80.0f}, "art/fifteen/time_chip",
                                    engine.tr("TIME :") + "0", 44.0f, true),
                           {320.0f, 80.0f});
    game.winText = &addLabel(engine, ui, "WinText", kWinCentre, {560.0f, 140.0f}, "art/fifteen/banner",
                             engine.tr("WELL DONE!"), 72.0f, true);
    game.winTextTimeCount = &fitOnChip(addLabel(engine, ui, "TimeCount", kTimeCountCentre, {560.0f, 90.0f},
                                                "art/fifteen/chip", "", 40.0f, true),
                                       {560.0f, 90.0f});
    game.winTextLastTimeCount = &fitOnChip(addLabel(engine, ui, "LastTimeCount", kLastTimeCentre, {560.0f, 90.0f},
                                                    "art/fifteen/chip", "", 40.0f, true),
                                           {560.0f, 90.0f});
    game.info = &addLabel(engine, ui, "Info", kInfoCentre, {720.0f, 110.0f}, "",
                          engine.tr("Slide the numbers into order.\nTap START for a new board!"), 42.0f, true);

    game.recordBadge = &addRecordBadge(engine, ui, kRecordCentre);

    SceneObject& start =
        addButton(engine, ui, "Start", kStartCentre, {360.0f, 120.0f}, "art/ui/button_start", {});
    start.getComponent<Button>()->onClick.bind([&game, &start] { game.startBoard(&start); });
    addButton(engine, ui, "Back", kBackCentre, {120.0f, 120.0f}, "art/ui/button_back",
              [&game] { game.goBack(); });

    // Waiting: only the invitation shows until the first board.
    for (TextLabel* hidden : {game.timeText, game.winText, game.winTextTimeCount, game.winTextLastTimeCount})
        hidden->object().setActive(false);
}
