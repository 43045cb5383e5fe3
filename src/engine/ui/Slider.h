// A value between `minValue` and `maxValue` set by dragging along the slider's rectangle, left (min) to
// right (max). With `wholeNumbers` the value snaps to the nearest whole number, as a drag does. Each
// change of value calls the bound operations with the new value; a drag that lands on the same value
// calls nothing. Optionally moves a handle (a child with a Panel, anchored at the value's place along
// the slider) and a fill image (its fill amount follows the value).
#pragma once

#include "engine/ui/Operations.h"
#include "engine/ui/UiControl.h"

class UiImage;
class Panel;

class Slider final : public UiControl {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Operations<float> onValueChanged;
    Panel* handle = nullptr;   ///< a child of the slider; its anchors' x follow the value
    UiImage* fill = nullptr;   ///< a child of the slider; its fill amount follows the value

    float value() const { return value_; }
    /// The value between 0 (min) and 1 (max).
    float normalizedValue() const;
    /// Clamps to the range (snapping with wholeNumbers); calls the bound operations if it changed.
    void setValue(float value);
    /// The same, without calling anything (a scene's initial value; set the range first).
    void setValueWithoutNotify(float value);
    /// As a drag to `value` would: snapped, clamped, bound operations called on a change. False when the
    /// player could not drag it now (not interactable, or not shown).
    bool slideTo(float value) override;
    /// As a drag by `steps` steps to the right (negative: left): one whole number with wholeNumbers,
    /// else a tenth of the range. False when the player could not drag it now.
    bool stepBy(int steps);

    void describe(nlohmann::ordered_json& entry) const override;

protected:
    void pointerDown(Vec2 canvasPoint) override;
    void pointerMoved(Vec2 canvasPoint) override;
    void pointerUp(Vec2 canvasPoint, bool over) override;

private:
    float settle(float value) const;
    void dragTo(Vec2 canvasPoint);
    void showValue();

    float value_ = 0.0f;
};
