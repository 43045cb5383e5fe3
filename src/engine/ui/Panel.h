// A rectangle of the screen UI, laid out in its parent's rectangle (the canvas's for a top panel):
//   anchorMin / anchorMax  fractions of the parent's rectangle, (0, 0) its bottom-left, (1, 1) its top-right;
//   size                   pixels; with both anchors at one point (the usual case) the panel's size, with
//                          them apart it is added to the span between them (0 fills that span);
//   pivot                  the fraction of the panel's own rectangle that its position names, and the
//                          point it scales and turns about;
//   anchoredPosition       pixels from the anchor point to the pivot, x right, y up;
// and the object's local scale (x, y; z is kept but shows nothing) and rotation z (degrees,
// anticlockwise) from its SceneObject transform. Layout values are y-up like the screen's points; what
// comes out (canvasRect, the dump's rect, the draw list) is in canvas pixels from the top-left, y down.
// An object under a canvas without a Panel fills its parent's rectangle (with its own scale).
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiPart.h"

#include <array>
#include <glm/mat3x3.hpp>
#include <nlohmann/json_fwd.hpp>

class Panel;
class SceneObject;

/// A rectangle in canvas pixels from the top-left corner, y down.
struct CanvasRect {
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool contains(Vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
};

/// Where a UI object stands: its rectangle in its own frame (pixels, y up, origin at the pivot) and the
/// map from that frame to canvas pixels (top-left origin, y down).
struct UiFrame {
    glm::mat3 toCanvas{1.0f};
    Vec2 rectMin{0.0f};
    Vec2 rectSize{0.0f};

    /// The canvas itself: `size` pixels, flipped so that y runs down.
    static UiFrame root(Vec2 size);
    /// The frame of `object` inside its parent's frame; `panel` is its Panel, or nullptr.
    static UiFrame child(const UiFrame& parent, const SceneObject& object, const Panel* panel);
    /// The frame of `object`, walked up to its canvas (or to its root, taken as a design-frame canvas).
    static UiFrame of(const SceneObject& object);

    Vec2 toCanvasPoint(Vec2 local) const { return Vec2(toCanvas * Vec3(local, 1.0f)); }
    /// A canvas point in the local frame; false when the frame is flattened (a zero scale).
    bool toLocalPoint(Vec2 canvas, Vec2& local) const;
    bool contains(Vec2 canvasPoint) const;
    /// The four corners bottom-left, bottom-right, top-right, top-left of a local rectangle, in canvas px.
    std::array<Vec2, 4> corners(Vec2 min, Vec2 size) const;
    /// The axis-aligned bounds of the rectangle on the canvas.
    CanvasRect bounds() const;
};

class Panel final : public UiPart {
public:
    Panel() : UiPart(kPanel) {}

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f};
    Vec2 size{100.0f, 100.0f};
    Vec2 pivot{0.5f, 0.5f};

    /// Both anchors at one point of the parent's rectangle.
    void setAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
    /// Fills the parent's rectangle, inset by nothing.
    void stretch();
    /// The panel's own size in pixels, before scale (anchors resolved in the parent's rectangle).
    Vec2 rectSize() const;
    /// Where it stands on the canvas, scale and parents applied.
    CanvasRect canvasRect() const;

    void describe(nlohmann::ordered_json& entry) const override;
    void hashLook(ChangeHash& hash) const override;
};

/// True when `object` and every ancestor up to its canvas are active and none is flattened to a zero
/// width or height scale: such an object shows and takes presses.
bool shownOnCanvas(const SceneObject& object);
/// The object's "ui" dump section, created with its "rect" first.
nlohmann::ordered_json& uiSection(nlohmann::ordered_json& entry, const SceneObject& object);
