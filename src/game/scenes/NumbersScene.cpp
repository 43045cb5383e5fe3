#include "game/scenes/NumbersScene.h"

#include "engine/Engine.h"
#include "engine/core/DesignFrame.h"
#include "engine/drawing/SpriteView.h"
#include "engine/drawing/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextLabel.h"
#include "game/common/Palette.h"
#include "game/memory/MemoryCell.h"
#include "game/memory/NumbersGame.h"
#include "game/scenes/MemorySceneParts.h"
#include "game/scenes/ScreenUi.h"

#include <algorithm>

using namespace memory_scene;
using namespace screen_ui;

namespace {
constexpr float kCellRadius = 0.65f;            // world units: the 130 px disc
// The field: where cells appear (x -3..3, y -3..3.4) and where they may jump to (y up to 5), with a cell's
// radius around it.
const Vec2 kFieldCentre{0.0f, 0.85f};
const Vec2 kFieldSize{8.0f, 9.7f};
// Canvas pixels (y down): the hint in the middle of the empty field (the step chip stands under the title,
// above where new cells appear).
const Vec2 kHintCentre{400.0f, 600.0f};
const Vec2 kRecordCentre{400.0f, 1062.0f}; // under the lowest cells, clear of the answer they show

/// The highest a cell may jump to: a cell's radius under the lowest of the screen controls drawn over the
/// field. All places lie in one rectangle then, so a swap's straight path stays clear of them too.
float jumpTopUnder(std::initializer_list<const SceneObject*> controls) {
    float lowest = design::kHeight; // pixels up from the screen's foot to a control's bottom edge
    for (const SceneObject* control : controls) {
        if (!control) continue;
        const CanvasRect r = UiFrame::of(*control).bounds();
        lowest = std::min(lowest, design::kHeight - r.y - r.height);
    }
    return (lowest - design::kHeight / 2) / design::kPixelsPerUnit - kCellRadius;
}

/// A numbered cell: a white disc with its number, under the covering circle (the cell's own sprite,
/// hidden until the numbers are covered).
SceneObject& buildCell(Engine& engine, float jumpTop) {
    SceneObject& cell = engine.createObject("Cell");
    cell.tag = "GameItem";
    auto& cover = addSprite(engine, cell, "art/memory/number_cover", 3);
    cover.setEnabled(false);
    auto& hit = cell.addComponent<SphereHitArea>();
    hit.radius = kCellRadius;
    hit.trigger = true;
    auto& memory = cell.addComponent<MemoryCell>();
    memory.jumpTop = jumpTop;

    SceneObject& disc = engine.createObject("Disc", &cell);
    addSprite(engine, disc, "art/memory/number_cell", 1);
    SceneObject& number = engine.createObject("Number", &cell);
    auto& text = number.addComponent<WorldText>();
    text.fontPixels = 72.0f;
    text.color = palette::kInk;
    text.bold = true;
    text.sortingOrder = 2;
    memory.numberText = &text;
    return cell;
}
} // namespace

void buildNumbersScene(Engine& engine) {
    // The template's art is only loaded when a task is created: check it with the scene.
    engine.assets().image("art/memory/number_cover");
    engine.assets().image("art/memory/number_cell");

    SceneObject& ui = buildFrame(engine, engine.tr("NUMBERS"));

    SceneObject& gameObject = engine.createObject("Game");
    NumbersGame& game = gameObject.addComponent<NumbersGame>();
    game.screenUi = ui.getComponent<Canvas>();
    game.inputBlock = addBlock(engine, kFieldCentre, kFieldSize, true).getComponent<BoxHitArea>();
    game.inputBlock->focusable = true; // the first touch on the field starts the game: keys reach it there

    game.startHint = &addLabel(engine, ui, "Info", kHintCentre, {740.0f, 160.0f}, "",
                                 engine.tr("Touch the screen to begin!\nOpen the numbers, smallest first."), 42.0f);
    game.levelText = &addStepChip(engine, ui, engine.tr("Curent Step :") + "0");
    game.recordBadge = &addRecordBadge(engine, ui, kRecordCentre);
    game.levelText->object().setActive(false);
    SceneObject& back = addBack(engine, ui, [&game] { game.goBack(); });
    const float jumpTop = jumpTopUnder({&back, ui.findChild("Title"), &game.levelText->object()});
    game.cellTemplate = Template{[jumpTop](Engine& e) -> SceneObject& { return buildCell(e, jumpTop); }};
}
