/*
 * Ties a pointer control to its canvas frame: it gives the control's rectangle, the possibly
 * larger rectangle that takes its presses, and both to a dump. When the control is disabled or
 * destroyed, it has the canvas holding its press cancel that press.
 */
#include "engine/ui/UiControl.h"

#include "engine/ui/Canvas.h"

#include "engine/core/JsonNumbers.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

Vec2 UiControl::canvasCentre() const { return canvasRect().centre(); }

CanvasRect UiControl::canvasRect() const { return UiFrame::of(object()).bounds(); }

UiFrame UiControl::hitFrame(UiFrame frame) const {
    for (int axis = 0; axis < 2; ++axis) {
        const float size = std::fabs(frame.rectSize[axis]), wanted = minimumHitSize[axis];
        // An axis that is already large enough keeps its rectangle untouched, even a negative
        // size.
        if (!(wanted > size)) continue;
        const float grow = (wanted - size) * 0.5f;
        // With a minimum of 60, a rectangle from 10 with size 40 becomes 0 to 60, still centred on
        // 30. Size -40 from 50 covers the same span, so it gives the same result.
        const float lo = std::min(frame.rectMin[axis], frame.rectMin[axis] + frame.rectSize[axis]);
        frame.rectMin[axis] = lo - grow;
        frame.rectSize[axis] = wanted;
    }
    return frame;
}

void UiControl::onDisable() {
    if (heldBy_) heldBy_->cancelPress();
}

void UiControl::onDestroy() {
    if (heldBy_) heldBy_->cancelPress();
}

void UiControl::describeInteractable(nlohmann::ordered_json& entry) const {
    nlohmann::ordered_json& ui = uiSection(entry, object());
    ui["interactable"] = interactable;
    describeHitRect(ui);
}

void UiControl::describeHitRect(nlohmann::ordered_json& ui) const {
    const CanvasRect rect = hitFrame(UiFrame::of(object())).bounds();
    ui["hitRect"] = {jsonNumber(rect.x), jsonNumber(rect.y), jsonNumber(rect.width), jsonNumber(rect.height)};
}
