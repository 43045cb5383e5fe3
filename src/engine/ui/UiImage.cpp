/*
 * Draws a sprite or plain quad cut to its fill amount, and reports the same state to a dump. The
 * setter keeps the fill within 0 to 1, and draw scales both the source and the quad by it.
 */
#include "engine/ui/UiImage.h"

#include "engine/core/JsonNumbers.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/SceneObject.h"

#include <cmath>

void UiImage::setFillAmount(float amount) {
    // NaN fails both comparisons and would pass through unclamped, so it is tested first.
    fill_ = std::isnan(amount) ? 0.0f : amount < 0.0f ? 0.0f : amount > 1.0f ? 1.0f : amount;
}

void UiImage::draw(DrawList& list, const UiFrame& frame) const {
    if (fill_ <= 0.0f) return;
    DrawItem item;
    item.color = color;
    if (sprite && sprite->image) {
        item.image = sprite->image;
        item.source = sprite->rect;
        // At fill 0.25 a 200 pixel wide source is cut to 50 and a 400 wide quad to 100, so the
        // picture keeps its scale of 2.
        item.source.width *= fill_;
    }
    item.corners = frame.corners(frame.rectMin, {frame.rectSize.x * fill_, frame.rectSize.y});
    list.screen.push_back(std::move(item));
}

void UiImage::describe(nlohmann::ordered_json& entry) const {
    nlohmann::ordered_json& ui = uiSection(entry, object());
    ui["fill"] = jsonNumber(fill_);
    ui["color"] = jsonColor(color);
    if (sprite) ui["sprite"] = sprite->name();
    // A language's own copy of the picture names its file (an English one never does).
    if (sprite && sprite->image && !sprite->image->language.empty()) ui["spriteFile"] = sprite->image->file;
}
