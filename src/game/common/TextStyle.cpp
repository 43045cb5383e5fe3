/*
 * Writes the shared look and the fitting box straight into the fields of a label or world text.
 * The rim is worked out from the font size at the moment of the call, so a size changed later
 * needs apply again.
 */
#include "game/common/TextStyle.h"

#include "engine/drawing/WorldText.h"
#include "engine/ui/TextLabel.h"
#include "game/common/Palette.h"

#include <algorithm>

float TextStyle::rimFor(float linePixels) {
    // A 50 px line gets a 5 px rim; a 20 px line would get 2 and is held at 3.
    return std::max(3.0f, linePixels * 0.1f);
}

void TextStyle::apply(TextLabel& label) {
    label.bold = true;
    label.color = palette::kCloud;
    label.rimPixels = rimFor(label.fontSize);
    label.rimColor = palette::kInk;
}

void TextStyle::apply(WorldText& text) {
    text.bold = true;
    text.rimPixels = rimFor(text.fontPixels);
    text.rimColor = palette::kInk;
}

void TextStyle::fit(WorldText& text, Vec2 size, TextFit policy) {
    text.box = TextBox{size.x, size.y, policy, kSmallestPixels};
}

void TextStyle::fit(TextLabel& label, TextFit policy, Vec2 size) {
    label.box = TextBox{size.x, size.y, policy, kSmallestPixels};
}
