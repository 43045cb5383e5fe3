/*
 * Turns pointer positions and requested values into a settled value, and shows it on the handle
 * and fill. Drags, slideTo() and stepBy() all end in setValue(), which runs the bound operations
 * only on a change; setValueWithoutNotify() skips them.
 */
#include "engine/ui/Slider.h"

#include "engine/core/JsonNumbers.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

float Slider::settle(float value) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // std::clamp would let NaN through.
    if (std::isnan(value)) value = lo;
    value = std::clamp(value, lo, hi);
    if (!wholeNumbers) return value;
    // For 0.5 to 3.7 the whole numbers are 1 to 3, so 3.7 rounds to 4 and is brought back to 3.
    float first = std::ceil(lo), last = std::floor(hi);
    if (first > last) return lo; // no whole number in the range
    return std::clamp(std::round(value), first, last);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setValueWithoutNotify(float value) {
    value_ = settle(value);
    showValue();
}

void Slider::setValue(float value) {
    float settled = settle(value);
    // Compares settled values: with whole numbers, 1.9 after 2 changes nothing.
    if (settled == value_) return;
    value_ = settled;
    showValue();
    onValueChanged.run(*this, "value changed", value_);
}

bool Slider::slideTo(float value) {
    if (!takesInput()) return false;
    setValue(value);
    return true;
}

bool Slider::stepBy(int steps) {
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) / 10.0f;
    return slideTo(value_ + static_cast<float>(steps) * step);
}

void Slider::showValue() {
    float t = normalizedValue();
    // Equal x anchors keep the handle's width at its own size.
    if (handle) handle->anchorMin.x = handle->anchorMax.x = t;
    if (fill) fill->setFillAmount(t);
}

void Slider::dragTo(Vec2 canvasPoint) {
    UiFrame frame = UiFrame::of(object());
    Vec2 local;
    if (!frame.toLocalPoint(canvasPoint, local) || frame.rectSize.x == 0.0f) return;
    // With rectMin.x -100 and width 200, a local x of 50 gives 0.75.
    float t = std::clamp((local.x - frame.rectMin.x) / frame.rectSize.x, 0.0f, 1.0f);
    setValue(minValue + (maxValue - minValue) * t);
}

void Slider::pointerDown(Vec2 canvasPoint) { dragTo(canvasPoint); }

void Slider::pointerMoved(Vec2 canvasPoint) { dragTo(canvasPoint); }

void Slider::pointerUp(Vec2 canvasPoint, bool) { dragTo(canvasPoint); }

void Slider::describe(nlohmann::ordered_json& entry) const {
    nlohmann::ordered_json& ui = uiSection(entry, object());
    ui["value"] = jsonNumber(value_);
    ui["interactable"] = interactable;
    describeHitRect(ui);
}
