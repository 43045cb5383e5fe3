/*
 * Finds what a press could reach now and puts it in an order that keys can walk. Hit areas are
 * tested by a real pick at their centre, while UI controls are taken from their canvas, which
 * decides what a press reaches. Both end up as FocusTargets in screen points with y up, so sorting
 * and direction searches treat them alike. Nothing is kept between calls, and the control and
 * object pointers in a target are borrowed from the scene.
 */
#include "engine/focus/FocusTargets.h"

#include "engine/Engine.h"
#include "engine/core/DesignFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiControl.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPickReach = 1e9f; // the topmost area, whatever a game's own reach

bool onScreen(Vec2 point) {
    return point.x >= 0.0f && point.x <= design::kWidth && point.y >= 0.0f && point.y <= design::kHeight;
}

std::optional<FocusTarget> areaTarget(const Engine& engine, HitArea& area) {
    if (!area.inPlay() || !area.focusable) return std::nullopt;
    Bounds world = area.worldBounds();
    Vec3 a = engine.worldToScreen({world.min.x, world.min.y, 0.0f});
    Vec3 b = engine.worldToScreen({world.max.x, world.max.y, 0.0f});
    Vec3 centre = engine.worldToScreen({world.center().x, world.center().y, 0.0f});
    // The smaller and larger of each projected coordinate are taken, so min and max stay ordered
    // even if the projection swaps the corners.
    FocusTarget target{&area, &area.object(), {centre.x, centre.y}, {std::min(a.x, b.x), std::min(a.y, b.y)},
                       {std::max(a.x, b.x), std::max(a.y, b.y)}};
    if (!onScreen(target.centre)) return std::nullopt;
    std::optional<PickHit> hit = engine.pick(target.centre, kPickReach);
    // A pick that finds another area means this one is covered at its centre, where the press
    // would land.
    if (!hit || hit->area != &area) return std::nullopt;
    return target;
}

FocusTarget controlTarget(UiControl& control) {
    CanvasRect rect = control.canvasRect(); // canvas pixels, y down
    Vec2 centre = control.canvasCentre();
    // Flipping y swaps the edges: a rect at y 100 with height 50 has its lower edge at kHeight -
    // 150 and its upper one at kHeight - 100.
    return {&control, &control.object(), {centre.x, design::kHeight - centre.y},
            {rect.x, design::kHeight - rect.y - rect.height}, {rect.x + rect.width, design::kHeight - rect.y}};
}

} // namespace

std::vector<FocusTarget> findFocusTargets(const Engine& engine) {
    std::vector<FocusTarget> targets;
    for (HitArea* area : engine.picking().hitAreas())
        if (std::optional<FocusTarget> target = areaTarget(engine, *area)) targets.push_back(*target);
    for (SceneObject* object : engine.allObjects()) {
        const Canvas* canvas = object->getComponent<Canvas>();
        if (!canvas || object->destroyed()) continue;
        for (UiControl* control : canvas->pressableControls()) targets.push_back(controlTarget(*control));
    }
    sortIntoReadingOrder(targets);
    return targets;
}

// Applies the same conditions as the full search to a single control, without building the whole
// list. A component that is neither a hit area nor a UI control gives no target.
std::optional<FocusTarget> focusTargetOf(const Engine& engine, Component& control) {
    if (auto* area = dynamic_cast<HitArea*>(&control)) return areaTarget(engine, *area);
    auto* ui = dynamic_cast<UiControl*>(&control);
    const Canvas* canvas = ui ? Canvas::of(ui->object()) : nullptr;
    if (canvas && canvas->pressReaches(*ui)) return controlTarget(*ui);
    return std::nullopt;
}

void sortIntoReadingOrder(std::vector<FocusTarget>& targets) {
    // Rows are cut from a list already ordered from the top down, so each row is one unbroken run.
    std::stable_sort(targets.begin(), targets.end(),
                     [](const FocusTarget& a, const FocusTarget& b) { return a.centre.y > b.centre.y; });
    for (auto row = targets.begin(); row != targets.end();) {
        // A first target 80 high at centre y 500 takes in centres down to 460. The floor of 1
        // keeps rows usable for targets with almost no height.
        const float tolerance = std::max(1.0f, (row->max.y - row->min.y) * 0.5f);
        const float top = row->centre.y;
        // Distances are measured from the row's first target, not from the previous one, so a
        // slanting line of targets cannot drift into one long row. The first target is at distance
        // 0 from itself, so the end lies past it and the loop moves on.
        auto end = std::find_if(row, targets.end(),
                                [&](const FocusTarget& t) { return top - t.centre.y > tolerance; });
        std::stable_sort(row, end, [](const FocusTarget& a, const FocusTarget& b) { return a.centre.x < b.centre.x; });
        row = end;
    }
}

// The result points into `targets` and is good only while that vector is unchanged.
const FocusTarget* nearestToward(const std::vector<FocusTarget>& targets, Vec2 from, Vec2 direction) {
    const FocusTarget* best = nullptr;
    float bestScore = 0.0f;
    for (const FocusTarget& target : targets) {
        Vec2 way = target.centre - from;
        float along = way.x * direction.x + way.y * direction.y;
        if (along < 1.0f) continue; // not that way (or the target itself)
        float across = std::fabs(way.x * direction.y - way.y * direction.x);
        // A target 100 ahead and 60 aside scores 220 and loses to one 200 straight ahead. On equal
        // scores the earlier one in the list stays.
        float score = along + 2.0f * across; // a target in line beats a nearer one off to the side
        if (!best || score < bestScore) {
            best = &target;
            bestScore = score;
        }
    }
    return best;
}
