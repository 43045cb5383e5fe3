// A sprite (or, without one, a plain colour) stretched over its object's rectangle, tinted by `color`.
// The fill amount shows the left part of it: 1 the whole, 0.25 the left quarter (the source rectangle
// is cut the same, so the picture is not squeezed). A time bar, a star, a panel's background.
#pragma once

#include "engine/drawing/Image.h"
#include "engine/ui/UiGraphic.h"

class UiImage final : public UiGraphic {
public:
    SpritePtr sprite; ///< nullptr: a plain quad of `color`

    float fillAmount() const { return fill_; }
    /// Clamped to 0..1 (NaN reads as 0), so a bar drained past empty stands at exactly 0.
    void setFillAmount(float amount);

    void draw(DrawList& list, const UiFrame& frame) const override;
    void hashLook(ChangeHash& hash) const override;
    void describe(nlohmann::ordered_json& entry) const override;

private:
    float fill_ = 1.0f;
};
