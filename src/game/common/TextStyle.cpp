#include "game/common/TextStyle.h"

#include "engine/drawing/WorldText.h"
#include "engine/ui/TextLabel.h"

#include <algorithm>

const Color TextStyle::kInk{0x2B / 255.0f, 0x2D / 255.0f, 0x42 / 255.0f, 1.0f};
const Color TextStyle::kCloud{1.0f, 1.0f, 1.0f, 1.0f};

float TextStyle::rimFor(float linePixels) {
    return std::max(3.0f, linePixels * 0.1f);
}

void TextStyle::apply(TextLabel& label) {
    label.bold = true;
    label.color = kCloud;
    label.rimPixels = rimFor(label.fontSize);
    label.rimColor = kInk;
}

void TextStyle::apply(WorldText& text) {
    text.bold = true;
    text.rimPixels = rimFor(text.fontPixels);
    text.rimColor = kInk;
}
