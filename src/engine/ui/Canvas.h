// The screen UI: a Canvas on a root object, and under it objects with a Panel (their rectangle) and
// graphics (TextLabel, UiImage) and controls (Button, Slider). The canvas is the 800 x 1280 design frame
// in pixels, drawn over the world in hierarchy order (later objects on top). It reads the pointer at the
// start of each frame, on its own: the world's ray picks see the same touch whatever the UI did with it.
// A press goes to the topmost control under the pointer; an image (catchesPresses) stops it too.
// Inactive objects and objects flattened to a zero width or height scale draw nothing and take no presses.
//
// A scene builder, for example:
//
//   SceneObject& ui = engine.createObject("UI");
//   ui.addComponent<Canvas>();
//
//   SceneObject& start = engine.createObject("Start", &ui);
//   Panel& panel = start.addComponent<Panel>();
//   panel.setAnchor({0.5f, 0.0f});          // bottom centre of the canvas
//   panel.anchoredPosition = {0.0f, 160.0f}; // 160 px up from there
//   panel.size = {320.0f, 120.0f};
//   start.addComponent<UiImage>().sprite = engine.assets().sprite("art/ui/button_start");
//   Button& button = start.addComponent<Button>();
//   button.onClick.bind([game] { game->startGame(); });
//
//   SceneObject& caption = engine.createObject("Text", &start);
//   caption.addComponent<Panel>().stretch();  // fills the button
//   TextLabel& label = caption.addComponent<TextLabel>();
//   label.text = "Start";
//   label.fontSize = 48.0f;
//
// Geometry (anchors, pivot, y-up positions) is described in Panel.h.
//
// Several canvases: each draws over the world; among them a higher `sortOrder` draws later (on top) and
// gets the press first (a press that lands on something of it that catches presses goes no lower);
// equal orders keep their creation order. A canvas stands where its object's local position puts it,
// 100 canvas pixels per world unit (as the world's sprites), so a whole screen can slide in and out;
// at (0, 0) it covers the design frame exactly. A canvas with a Panel of its own is that rectangle of
// the design frame (anchored, sized, scaled like any panel), and its objects are laid out in it.
#pragma once

#include "engine/core/DesignFrame.h"
#include "engine/drawing/DrawList.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiPart.h"

#include <vector>

class UiControl;

class Canvas final : public UiPart {
public:
    Canvas() : UiPart(kCanvas) {}

    /// Draw and press order among canvases (see above).
    int sortOrder = 0;

    /// The canvas's size in pixels: the design frame.
    Vec2 pixelSize() const { return {design::kWidth, design::kHeight}; }
    /// The canvas's own frame: the design frame (or its own panel's rectangle in it), moved by its
    /// object's local position.
    UiFrame rootFrame() const;
    /// The canvas that `object` is drawn on (its own or its nearest ancestor's), or nullptr.
    static Canvas* of(const SceneObject& object);

    /// The control a press at a canvas point (pixels from the top-left, y down) would go to, if any.
    UiControl* controlAt(Vec2 canvasPoint) const;
    /// The controls a press at their rectangle's centre would reach now (shown, interactable, topmost
    /// there and not under a canvas above or outside a modal object), in hierarchy order.
    std::vector<UiControl*> pressableControls() const;
    /// Whether a press at `control`'s centre would reach it now (as pressableControls tells).
    bool pressReaches(const UiControl& control) const;
    /// Appends every shown graphic to `list.screen`, in hierarchy order.
    void collect(DrawList& list) const;
    /// Forgets the press in progress: its control sees no release.
    void cancelPress();

    void awake() override;
    void onDisable() override;
    void onDestroy() override;
    void hashLook(ChangeHash& hash) const override;

private:
    void readPointer();
    /// Whether something that catches presses lies at `canvasPoint` (on this canvas).
    bool catchesAt(Vec2 canvasPoint) const;
    /// Whether a canvas above this one catches a press at `canvasPoint`.
    bool coveredAt(Vec2 canvasPoint) const;
    void hold(UiControl* control);
    /// Calls each(object, frame, parts) for every shown object below `object`, in hierarchy order.
    template <class Visit> void visit(const SceneObject& object, const UiFrame& frame, Visit& each) const;

    UiControl* held_ = nullptr; ///< the control pressed and not yet released
};
