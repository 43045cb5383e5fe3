// A UI control that takes the pointer (a button, a slider). The canvas hands it the press it won (the
// topmost control under the pointer), then the pointer's moves while held, then the release. A control
// that is not interactable still takes its presses, so nothing under it is pressed, but does nothing.
#pragma once

#include "engine/ui/Panel.h"
#include "engine/ui/ScreenControl.h"

class Canvas;

class UiControl : public UiPart, public ScreenControl {
public:
    bool interactable = true;
    /// The least size, in the control's own pixels before scale, of the rectangle that takes its
    /// presses: a control drawn smaller than a thumb takes presses a little around its art, grown
    /// evenly about its centre. Zero: its own rectangle.
    Vec2 minimumHitSize{0.0f};

    /// Interactable, active and enabled: a press now would do something.
    bool takesInput() const { return interactable && isActiveAndEnabled() && shownOnCanvas(object()); }
    Vec2 canvasCentre() const override;
    CanvasRect canvasRect() const;
    /// `frame` (this control's) with its rectangle grown to minimumHitSize: where presses reach it.
    UiFrame hitFrame(UiFrame frame) const;

    void onDisable() override;
    void onDestroy() override;

protected:
    friend class Canvas;
    UiControl() : UiPart(kControl) {}

    /// Canvas points: pixels from the top-left, y down.
    virtual void pointerDown(Vec2 canvasPoint) = 0;
    virtual void pointerMoved(Vec2 /*canvasPoint*/) {}
    /// `over`: the release happened over this control (it is the topmost control there).
    virtual void pointerUp(Vec2 canvasPoint, bool over) = 0;
    /// The press ended without a release (the control or the canvas went away): nothing is called.
    virtual void pressCancelled() {}

    void describeInteractable(nlohmann::ordered_json& entry) const;
    /// Writes `hitRect` (hitFrame's bounds, canvas pixels from the top-left, y down) into a dump's ui section.
    void describeHitRect(nlohmann::ordered_json& ui) const;

private:
    Canvas* heldBy_ = nullptr; ///< the canvas that holds this control's press, if any
};
