#include "engine/ui/TextLabel.h"

#include "engine/Engine.h"
#include "engine/core/JsonNumbers.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Utf8.h"

#include <cmath>

namespace {

float fraction(HorizontalAlign align) {
    return align == HorizontalAlign::Left ? 0.0f : align == HorizontalAlign::Centre ? 0.5f : 1.0f;
}

/// Fraction down the rectangle (and down the text block) of the vertical alignment.
float fraction(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0.0f : align == VerticalAlign::Middle ? 0.5f : 1.0f;
}

} // namespace

TextBox TextLabel::boxIn(Vec2 rectSize) const {
    TextBox sized = box;
    if (sized.width <= 0.0f) sized.width = std::abs(rectSize.x);
    if (sized.height <= 0.0f) sized.height = std::abs(rectSize.y);
    return sized;
}

FittedText TextLabel::fitted(Vec2 rectSize) const {
    return engine().platform().fitText(TextFitRequest{validUtf8(text), fontSize, bold, boxIn(rectSize)});
}

void TextLabel::draw(DrawList& list, const UiFrame& frame) const {
    if (text.empty()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text = validUtf8(text);
    item.color = color;
    item.fontPixels = fontSize;
    item.wrapWidth = wrap ? std::abs(frame.rectSize.x) : 0.0f;
    item.rimPixels = rimPixels;
    const TextBox sized = boxIn(frame.rectSize);
    if (box.fit != TextFit::None && sized.active()) {
        const FittedText fit = fitted(frame.rectSize);
        // Lines wrapped at the width the label wraps at anyway are drawn as they always were.
        const bool wrapsAlike = fit.wrapped && item.wrapWidth > 0.0f && item.wrapWidth == sized.width &&
                                box.fit == TextFit::WrapThenShrink;
        if (fit.shrunk || fit.elided || (fit.wrapped && !wrapsAlike)) {
            item.text = fit.text;
            item.fontPixels = fit.fontPixels;
            item.wrapWidth = 0.0f; // the fitted lines are final
            item.rimPixels = rimPixels * fit.fontPixels / fontSize; // the rim keeps its share of the line
        }
    }
    float across = fraction(horizontal), down = fraction(vertical);
    item.anchor = {across, down};
    item.alignment = across;
    // The rectangle's frame is y up: the point `down` of the way from its top edge.
    Vec2 local{frame.rectMin.x + frame.rectSize.x * across, frame.rectMin.y + frame.rectSize.y * (1.0f - down)};
    item.origin = frame.toCanvasPoint(local);
    item.axisX = Vec2(frame.toCanvas * Vec3(1.0f, 0.0f, 0.0f));
    item.axisY = Vec2(frame.toCanvas * Vec3(0.0f, -1.0f, 0.0f)); // text runs down, the frame is y up
    item.bold = bold;
    item.rimColor = rimColor;
    list.screen.push_back(std::move(item));
}

void TextLabel::describe(nlohmann::ordered_json& entry) const {
    nlohmann::ordered_json& ui = uiSection(entry, object());
    ui["text"] = validUtf8(text);
    ui["color"] = jsonColor(color);
    if (box.fit == TextFit::None) return;
    // The box in canvas pixels, [x, y, w, h] from the top-left, y down, as the rectangle is written.
    const UiFrame frame = UiFrame::of(object());
    const TextBox sized = boxIn(frame.rectSize);
    const float across = fraction(horizontal), down = fraction(vertical);
    const Vec2 anchor{frame.rectMin.x + frame.rectSize.x * across, frame.rectMin.y + frame.rectSize.y * (1.0f - down)};
    const Vec2 min{anchor.x - across * sized.width, anchor.y - (1.0f - down) * sized.height}; // y up
    Vec2 low{INFINITY}, high{-INFINITY};
    for (const Vec2& corner : frame.corners(min, {sized.width, sized.height})) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    ui["box"] = {jsonNumber(low.x), jsonNumber(low.y), jsonNumber(high.x - low.x), jsonNumber(high.y - low.y)};
    ui["fit"] = describeFit(sized, fitted(frame.rectSize));
}
