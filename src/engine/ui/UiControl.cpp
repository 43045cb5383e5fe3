/*
 * Locates a control on the canvas and, when it is disabled or destroyed mid-press, has the holding
 * canvas drop that press without a release.
 */
#include "engine/ui/UiControl.h"

#include "engine/ui/Canvas.h"

#include <nlohmann/json.hpp>

Vec2 UiControl::canvasCentre() const { return canvasRect().centre(); }

CanvasRect UiControl::canvasRect() const { return UiFrame::of(object()).bounds(); }

void UiControl::onDisable() {
    if (heldBy_) heldBy_->cancelPress();
}

void UiControl::onDestroy() {
    if (heldBy_) heldBy_->cancelPress();
}

void UiControl::describeInteractable(nlohmann::ordered_json& entry) const {
    uiSection(entry, object())["interactable"] = interactable;
}
