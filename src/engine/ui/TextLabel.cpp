#include "engine/ui/TextLabel.h"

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

void TextLabel::draw(DrawList& list, const UiFrame& frame) const {
    if (text.empty()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text = validUtf8(text);
    item.color = color;
    item.fontPixels = fontSize;
    item.wrapWidth = wrap ? std::abs(frame.rectSize.x) : 0.0f;
    float across = fraction(horizontal), down = fraction(vertical);
    item.anchor = {across, down};
    item.alignment = across;
    // The rectangle's frame is y up: the point `down` of the way from its top edge.
    Vec2 local{frame.rectMin.x + frame.rectSize.x * across, frame.rectMin.y + frame.rectSize.y * (1.0f - down)};
    item.origin = frame.toCanvasPoint(local);
    item.axisX = Vec2(frame.toCanvas * Vec3(1.0f, 0.0f, 0.0f));
    item.axisY = Vec2(frame.toCanvas * Vec3(0.0f, -1.0f, 0.0f)); // text runs down, the frame is y up
    item.bold = bold;
    item.rimPixels = rimPixels;
    item.rimColor = rimColor;
    list.screen.push_back(std::move(item));
}

void TextLabel::describe(nlohmann::ordered_json& entry) const {
    nlohmann::ordered_json& ui = uiSection(entry, object());
    ui["text"] = validUtf8(text);
    ui["color"] = jsonColor(color);
}
