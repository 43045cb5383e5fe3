/*
 * Builds the circles game's field, its start animation and its screen labels, and wires them into
 * one CirclesGame. The game gets pointers to the cells, the animator, the input block, the labels
 * and the start button; the start and back buttons call into it. The start animation is a clip
 * made in code, which finds the circles by their object names, so the names, the cells' ids and
 * the clip's paths share one numbering, row by row from 0.
 */
#include "game/scenes/CirclesScene.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationController.h"
#include "engine/drawing/SpriteView.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/memory/CirclesGame.h"
#include "game/memory/MemoryCell.h"
#include "game/memory/StartPermission.h"
#include "game/scenes/MemorySceneParts.h"
#include "game/scenes/ScreenUi.h"

#include <string>

using namespace memory_scene;
using namespace screen_ui;

namespace {
constexpr int kColumns = 4;
constexpr int kRows = 4;
// World units. The field lies on its tray between the label under the title and START above the hill.
constexpr float kSpacing = 1.5f; // between circle centres: circles_tray.svg's slots
const Vec3 kFieldCentre{0.0f, 0.62f, 0.0f};
// Less than half the spacing, so neighbouring hit areas stay 0.24 units apart and a touch cannot
// fall in two circles.
constexpr float kCircleRadius = 0.63f; // the 136 px disc, less its shadow
const Vec2 kFieldBlock{6.5f, 6.5f};    // the tray
// The start animation: a light line sweeps down the field, each row swells as it passes, then a sparkle.
constexpr float kSweepTop = 2.95f, kSweepBottom = -2.95f; // the tray's well
constexpr float kSweepSeconds = 1.2f;
constexpr float kSwell = 1.18f;
// After the sweep and the last row's swell, which is over at about 1.21 s; the start permission
// follows at 1.6 s.
constexpr float kSparkleAt = 1.3f;
constexpr float kPermissionAt = 1.6f;
// Canvas pixels (y down).
const Vec2 kInfoCentre{400.0f, 196.0f};
const Vec2 kStartCentre{400.0f, 1005.0f};

/// The circles' field positions: row 0 at the top.
Vec3 circlePosition(int row, int column) {
    // Centres the grid on the field's origin: row 0, column 0 is at (-2.25, 2.25) and row 3,
    // column 3 at (2.25, -2.25).
    return {(static_cast<float>(column) - (kColumns - 1) * 0.5f) * kSpacing,
            ((kRows - 1) * 0.5f - static_cast<float>(row)) * kSpacing, 0.0f};
}

// The paths in this clip are relative to the field, which carries the animator and is the parent
// of the circles and of the light line.
AnimationClip startClip() {
    AnimationClip clip;
    clip.active("Shine", {{0.0f, true}, {kSweepSeconds, false}});
    clip.keys("Shine", AnimatedProperty::PositionY, {{0.0f, kSweepTop}, {kSweepSeconds, kSweepBottom}});
    for (int row = 0; row < kRows; ++row) {
        // The line passes row `row` at this time.
        const float y = circlePosition(row, 0).y;
        // The line moves at an even speed, so the time is the share of the way covered: row 0 at y
        // 2.25 gives 0.7 / 5.9 * 1.2, about 0.14 s, and row 3 about 1.06 s. Row 0's swell starts
        // 0.12 s earlier, at about 0.02 s; a faster sweep or a lower top could push that key
        // before 0 and out of order.
        const float at = (kSweepTop - y) / (kSweepTop - kSweepBottom) * kSweepSeconds;
        const std::vector<std::pair<float, float>> swell{
            {0.0f, 1.0f}, {at - 0.12f, 1.0f}, {at, kSwell}, {at + 0.15f, 1.0f}};
        for (int column = 0; column < kColumns; ++column) {
            // The same number that names the circle in the scene: row 2, column 1 is "9". Changing
            // the naming in one place only would leave the clip without its targets.
            const std::string path = std::to_string(row * kColumns + column);
            clip.keys(path, AnimatedProperty::ScaleX, swell);
            clip.keys(path, AnimatedProperty::ScaleY, swell);
        }
    }
    // Events are found by plain strings, so a changed handler name is not caught when compiling.
    clip.event(0.0f, "f_PlayLineSound");
    clip.event(kSparkleAt, "f_PlaySound");
    clip.event(kPermissionAt, "f_CanStart");
    return clip;
}
} // namespace

// The game component is made before the field and the labels, since the cells are added to it and
// the button handlers refer to it.
void buildCirclesScene(Engine& engine) {
    SceneObject& ui = buildFrame(engine, engine.tr("CIRCLES"));
    addTray(engine, "art/memory/circles_tray", {kFieldCentre.x, kFieldCentre.y});

    SceneObject& gameObject = engine.createObject("Game");
    CirclesGame& game = gameObject.addComponent<CirclesGame>();

    SceneObject& field = engine.createObject("Field");
    field.setLocalPosition(kFieldCentre);
    const SpritePtr light = engine.assets().sprite("art/memory/circle_light");
    const SpritePtr dark = engine.assets().sprite("art/memory/circle_dark");
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            SceneObject& circle = engine.createObject(std::to_string(row * kColumns + column), &field);
            circle.tag = "GameItem";
            circle.setLocalPosition(circlePosition(row, column));
            addSprite(engine, circle, "art/memory/circle", 1);
            circle.addComponent<SphereHitArea>().radius = kCircleRadius;
            auto& cell = circle.addComponent<MemoryCell>();
            // Makes the object's name the source of the cell's id, so the names "0" to "15" serve
            // the game as well as the clip.
            cell.idFromName = true;
            cell.lightSprite = light;
            cell.darkSprite = dark;
            // Added in name order, so a circle's place in this list equals its number.
            game.fieldCircles.emplace_back(&cell);
        }
    SceneObject& shine = engine.createObject("Shine", &field);
    shine.setLocalPosition({0.0f, kSweepTop, 0.0f});
    addSprite(engine, shine, "art/memory/shine", 4);
    // Hidden until the clip's first key switches it on; the clip switches it off again at the end
    // of the sweep.
    shine.setActive(false);

    auto& permission = field.addComponent<StartPermission>();
    permission.startClip = engine.assets().clip("sounds/effect/9", "clip/blick");
    permission.lineClip = engine.assets().clip("sounds/effect/1", "clip/blickLine");
    auto& animator = field.addComponent<AnimationController>();
    // An empty clip to wait in: the field stays still until the animator's `start` flag is set. No
    // way back from "Start" is added here.
    animator.addState("Idle", AnimationClip{});
    animator.addState("Start", startClip());
    animator.addTransition("Idle", "Start").whenBool("start", true);
    game.startAnimator = &animator;

    // The 6.5 unit square reaches 3.25 from the centre and the outermost circles 2.88, so it
    // covers the whole field.
    game.inputBlock =
        addBlock(engine, {kFieldCentre.x, kFieldCentre.y}, kFieldBlock, true).getComponent<BoxHitArea>();

    game.info = &addLabel(engine, ui, "Info", kInfoCentre, {700.0f, 120.0f}, "",
                          engine.tr("Remember the circles that light up, then touch them!"), 40.0f);
    game.step = &addStepChip(engine, ui, engine.tr("Step : ") + "0");
    game.recordBadge = &addRecordBadge(engine, ui, kStartCentre); // where START stood: it hides once used
    game.step->object().setActive(false);
    // The same label as `step`, reached through a second pointer; the chip starts hidden, leaving
    // the hint alone above the field.
    game.stepText = game.step;

    SceneObject& start = addButton(engine, ui, "Start", kStartCentre, {360.0f, 120.0f}, "art/ui/button_start",
                                   [&game] { game.pressStart(); });
    game.startButton = start.getComponent<Button>();
    addBack(engine, ui, [&game] { game.goBack(); });
}
