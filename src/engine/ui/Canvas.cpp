/*
 * Routes pointer presses to the controls of one canvas and gathers its graphics for drawing. Both
 * rest on visit(), a walk of the object tree that meets parents before children, so the last
 * object hit at a point is the one drawn on top. readPointer() runs in the input phase, picks a
 * control with controlAt() and keeps it in held_ until release or cancelPress(). held_ and the
 * control's heldBy_ name each other, so they are set and cleared together.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiGraphic.h"

#include <utility>

namespace {

/// What the UI components of one object are, found with one cast per component.
struct UiParts {
    const Panel* panel = nullptr;
    UiControl* control = nullptr; ///< the first enabled control
    bool canvas = false;
    bool graphics = false;
    bool catches = false;         ///< a press here stops here
};

UiParts partsOf(const SceneObject& object) {
    UiParts parts;
    for (const auto& component : object.components()) {
        auto* part = dynamic_cast<UiPart*>(component.get());
        if (!part) continue;
        switch (part->uiKind()) {
        case UiPart::kCanvas: parts.canvas = true; break;
        case UiPart::kPanel:
            if (!parts.panel) parts.panel = static_cast<const Panel*>(part);
            break;
        case UiPart::kGraphic:
            // A disabled graphic or control neither draws nor catches, while a canvas or panel
            // counts without this test.
            if (!part->enabled()) break;
            parts.graphics = true;
            parts.catches = parts.catches || static_cast<const UiGraphic*>(part)->catchesPresses;
            break;
        case UiPart::kControl:
            if (!part->enabled()) break;
            if (!parts.control) parts.control = static_cast<UiControl*>(part);
            // Set without asking takesInput(), so an enabled control that takes no input still
            // stops the press from reaching what lies beneath.
            parts.catches = true;
            break;
        }
    }
    return parts;
}

/// Whether a press at `canvasPoint` stops at this object: a control takes it in its grown hit rectangle.
bool stopsPress(const UiParts& parts, const UiFrame& frame, Vec2 canvasPoint) {
    if (!parts.catches) return false;
    return (parts.control ? parts.control->hitFrame(frame) : frame).contains(canvasPoint);
}

} // namespace

Canvas* Canvas::of(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->parent())
        if (Canvas* canvas = at->getComponent<Canvas>()) return canvas;
    return nullptr;
}

// Starts at the children: graphics and controls on `object` itself are not visited. Skipping a
// child skips its whole subtree.
template <class Visit> void Canvas::visit(const SceneObject& object, const UiFrame& frame, Visit& each) const {
    for (const SceneObject* child : object.children()) {
        if (!child->activeSelf() || child->destroyed()) continue;
        Vec3 scale = child->localScale();
        if (scale.x == 0.0f || scale.y == 0.0f) continue; // flattened: neither seen nor pressed, nor its children
        UiParts parts = partsOf(*child);
        if (parts.canvas) continue; // a canvas of its own draws itself
        UiFrame childFrame = UiFrame::child(frame, *child, parts.panel);
        each(*child, childFrame, parts);
        visit(*child, childFrame, each);
    }
}

UiFrame Canvas::rootFrame() const {
    UiFrame frame = UiFrame::root(pixelSize());
    if (const Panel* own = object().getComponent<Panel>()) frame = UiFrame::child(frame, object(), own);
    Vec3 position = object().localPosition();
    // Column 2 is the matrix's translation, so this moves the finished frame in canvas pixels,
    // whatever the panel's scale or rotation. y is negated because canvas y runs down.
    frame.toCanvas[2] += Vec3(position.x * design::kPixelsPerUnit, -position.y * design::kPixelsPerUnit, 0.0f);
    return frame;
}

// Each hit overwrites the last, leaving the topmost object; the climb then finds the nearest
// control at or above it. A press on an image inside a button thus goes to the button, while a
// catching image with no control above it gives nullptr even if a button lies beneath.
UiControl* Canvas::controlAt(Vec2 canvasPoint) const {
    const SceneObject* topmost = nullptr;
    auto hit = [&](const SceneObject& object, const UiFrame& frame, const UiParts& parts) {
        if (stopsPress(parts, frame, canvasPoint)) topmost = &object;
    };
    visit(object(), rootFrame(), hit);
    for (const SceneObject* at = topmost; at && at != &object(); at = at->parent())
        if (UiControl* control = partsOf(*at).control) return control;
    return nullptr;
}

std::vector<UiControl*> Canvas::pressableControls() const {
    std::vector<UiControl*> controls;
    if (!isActiveAndEnabled()) return controls;
    auto each = [&](const SceneObject&, const UiFrame&, const UiParts& parts) {
        if (parts.control && pressReaches(*parts.control)) controls.push_back(parts.control);
    };
    visit(object(), rootFrame(), each);
    return controls;
}

bool Canvas::pressReaches(const UiControl& control) const {
    // The last test refuses a control that sits on a canvas nested in this one, since visit()
    // leaves that to the nested canvas.
    if (!isActiveAndEnabled() || !control.takesInput() || Canvas::of(control.object()) != this) return false;
    const Vec2 centre = control.canvasCentre();
    if (!CanvasRect{0.0f, 0.0f, pixelSize().x, pixelSize().y}.contains(centre)) return false;
    // Only the centre is tried: a control with an image over its centre is refused even if its
    // edges are free.
    return controlAt(centre) == &control && !coveredAt(centre) && engine().pointerReaches(control.object());
}

void Canvas::collect(DrawList& list) const {
    auto draw = [&list](const SceneObject& object, const UiFrame& frame, const UiParts& parts) {
        if (!parts.graphics) return;
        for (const auto& component : object.components()) {
            auto* part = dynamic_cast<const UiPart*>(component.get());
            if (part && part->uiKind() == UiPart::kGraphic && part->enabled())
                static_cast<const UiGraphic*>(part)->draw(list, frame);
        }
    };
    visit(object(), rootFrame(), draw);
}

// Unlike controlAt(), this also counts a catching image that has no control.
bool Canvas::catchesAt(Vec2 canvasPoint) const {
    bool caught = false;
    auto hit = [&](const SceneObject&, const UiFrame& frame, const UiParts& parts) {
        caught = caught || stopsPress(parts, frame, canvasPoint);
    };
    visit(object(), rootFrame(), hit);
    return caught;
}

bool Canvas::coveredAt(Vec2 canvasPoint) const {
    bool above = false; // canvases later in creation order with an equal sort order are above this one
    for (SceneObject* each : engine().allObjects()) {
        Canvas* other = each->getComponent<Canvas>();
        if (other == this) {
            above = true;
            continue;
        }
        if (!other || !other->isActiveAndEnabled() || each->destroyed()) continue;
        // With equal orders, a canvas met after this one in the loop is higher and one met before
        // is not.
        bool higher = other->sortOrder > sortOrder || (other->sortOrder == sortOrder && above);
        if (higher && other->catchesAt(canvasPoint)) return true;
    }
    return false;
}

void Canvas::awake() {
    engine().addFrameHook(FramePhase::Input, this, [this] { readPointer(); });
    // sortOrder is handed over as a function, so a later change to it is seen whenever the
    // function is called.
    engine().addScreenCollector(this, [this](DrawList& list) { collect(list); }, [this] { return sortOrder; });
}

// readPointer() returns early while the canvas is disabled and would miss the release, so the
// press ends here.
void Canvas::onDisable() { cancelPress(); }

void Canvas::onDestroy() { cancelPress(); }

void Canvas::hold(UiControl* control) {
    cancelPress();
    held_ = control;
    if (held_) held_->heldBy_ = this;
}

void Canvas::cancelPress() {
    // held_ is emptied before the control is told, so a nested call from pressCancelled() finds
    // nothing to cancel.
    UiControl* control = std::exchange(held_, nullptr);
    if (!control) return;
    control->heldBy_ = nullptr;
    control->pressCancelled();
}

void Canvas::readPointer() {
    if (!isActiveAndEnabled()) return;
    const InputFrame& input = engine().input();
    // Screen points are y up from the bottom-left; canvas pixels y down from the top-left.
    Vec2 point{input.pointer.x, pixelSize().y - input.pointer.y};
    if (input.pointerDown) {
        cancelPress(); // a press whose release never came
        UiControl* control = controlAt(point);
        if (control && control->takesInput() && !coveredAt(point) && engine().pointerReaches(control->object())) {
            // Held before pointerDown(), whose bound operations may already cancel the press, for
            // example by disabling this canvas.
            hold(control);
            control->pointerDown(point);
        }
    } else if (held_ && input.pointerHeld) {
        held_->pointerMoved(point);
    }
    // Not an else branch: a tap that goes down and up within one frame must get both calls.
    if (input.pointerUp && held_) {
        // Let go before pointerUp(), so an operation that disables the canvas during the release
        // does not also cause pressCancelled().
        UiControl* control = std::exchange(held_, nullptr);
        control->heldBy_ = nullptr;
        bool over = controlAt(point) == control;
        control->pointerUp(point, over);
    }
}
