/*
 * Turns panel layout into canvas geometry. A UiFrame is built from the canvas downwards: each
 * object's anchors resolve against its parent's local rectangle, and its matrix is multiplied onto
 * the parent's, so scale and rotation pass to its descendants. Hit tests go the other way, taking
 * a canvas point back through that matrix. Nothing is cached, so each query through UiFrame::of
 * walks the ancestors again and sees current values.
 */
#include "engine/ui/Panel.h"

#include "engine/core/DesignFrame.h"
#include "engine/core/JsonNumbers.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace {

/// translate(position) * rotate(degrees) * scale(scale), for 2D points as (x, y, 1).
glm::mat3 placement(Vec2 position, float degrees, Vec2 scale) {
    float radians = glm::radians(degrees);
    float c = std::cos(radians), s = std::sin(radians);
    if (degrees == 0.0f) c = 1.0f, s = 0.0f; // keep unturned panels exact
    return glm::mat3(Vec3(c * scale.x, s * scale.x, 0.0f), Vec3(-s * scale.y, c * scale.y, 0.0f),
                     Vec3(position, 1.0f));
}

} // namespace

UiFrame UiFrame::root(Vec2 size) {
    UiFrame frame;
    frame.toCanvas = glm::mat3(Vec3(1, 0, 0), Vec3(0, -1, 0), Vec3(0, size.y, 1));
    frame.rectMin = Vec2(0.0f);
    frame.rectSize = size;
    return frame;
}

// Without a panel the defaults fill the parent's rectangle. In an 800 x 1280 parent, anchor (0.5,
// 0), size 320 x 120, offset (0, 160) and a centre pivot give position (400, 160) and rectMin
// (-160, -60); unscaled, its canvas bounds start at (240, 1060).
UiFrame UiFrame::child(const UiFrame& parent, const SceneObject& object, const Panel* panel) {
    Vec2 anchorMin(0.0f), anchorMax(1.0f), sizeDelta(0.0f), pivot(0.5f), offset(0.0f);
    if (panel) {
        anchorMin = panel->anchorMin;
        anchorMax = panel->anchorMax;
        sizeDelta = panel->size;
        pivot = panel->pivot;
        offset = panel->anchoredPosition;
    }
    Vec2 spanMin = parent.rectMin + anchorMin * parent.rectSize;
    Vec2 spanMax = parent.rectMin + anchorMax * parent.rectSize;
    Vec2 size = spanMax - spanMin + sizeDelta;
    // The pivot also picks the point within the span, so a size of -40 with a centre pivot insets
    // both sides by 20.
    Vec2 position = spanMin + (spanMax - spanMin) * pivot + offset;
    Vec3 scale = object.localScale();

    UiFrame frame;
    frame.toCanvas = parent.toCanvas * placement(position, object.localEuler().z, {scale.x, scale.y});
    // Puts the local origin at the pivot, which makes the matrix scale and turn about it.
    frame.rectMin = -pivot * size;
    frame.rectSize = size;
    return frame;
}

UiFrame UiFrame::of(const SceneObject& object) {
    if (const Canvas* canvas = object.getComponent<Canvas>()) return canvas->rootFrame();
    UiFrame parent = object.parent() ? of(*object.parent()) : root({design::kWidth, design::kHeight});
    return child(parent, object, object.getComponent<Panel>());
}

// Solves d = a * x + b * y by Cramer's rule; `local` is left untouched on failure.
bool UiFrame::toLocalPoint(Vec2 canvas, Vec2& local) const {
    Vec2 a(toCanvas[0]), b(toCanvas[1]), origin(toCanvas[2]);
    float det = a.x * b.y - a.y * b.x;
    if (det == 0.0f || !std::isfinite(det)) return false;
    Vec2 d = canvas - origin;
    local = {(d.x * b.y - d.y * b.x) / det, (a.x * d.y - a.y * d.x) / det};
    return true;
}

bool UiFrame::contains(Vec2 canvasPoint) const {
    Vec2 local;
    if (!toLocalPoint(canvasPoint, local)) return false;
    // A size more negative than the anchor span gives a negative rectangle, so the edges are
    // sorted first.
    Vec2 lo = glm::min(rectMin, rectMin + rectSize), hi = glm::max(rectMin, rectMin + rectSize);
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

std::array<Vec2, 4> UiFrame::corners(Vec2 min, Vec2 size) const {
    return {toCanvasPoint(min), toCanvasPoint({min.x + size.x, min.y}), toCanvasPoint(min + size),
            toCanvasPoint({min.x, min.y + size.y})};
}

CanvasRect UiFrame::bounds() const {
    auto points = corners(rectMin, rectSize);
    Vec2 lo = points[0], hi = points[0];
    for (const Vec2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void Panel::stretch() {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    size = Vec2(0.0f);
}

Vec2 Panel::rectSize() const { return UiFrame::of(object()).rectSize; }

CanvasRect Panel::canvasRect() const { return UiFrame::of(object()).bounds(); }

void Panel::describe(nlohmann::ordered_json& entry) const { uiSection(entry, object()); }

bool shownOnCanvas(const SceneObject& object) {
    if (!object.activeInHierarchy()) return false;
    // Stops at the canvas's object without testing that object's own scale.
    for (const SceneObject* at = &object; at && !at->getComponent<Canvas>(); at = at->parent()) {
        Vec3 scale = at->localScale();
        if (scale.x == 0.0f || scale.y == 0.0f) return false;
    }
    return true;
}

// Components on one object share this section, and only the first call computes the rectangle. Use
// the reference before adding keys to `entry`: ordered_json stores members in a vector, which may
// move them.
nlohmann::ordered_json& uiSection(nlohmann::ordered_json& entry, const SceneObject& object) {
    nlohmann::ordered_json& ui = entry["ui"];
    if (!ui.contains("rect")) {
        CanvasRect rect = UiFrame::of(object).bounds();
        ui["rect"] = {jsonNumber(rect.x), jsonNumber(rect.y), jsonNumber(rect.width), jsonNumber(rect.height)};
    }
    return ui;
}
