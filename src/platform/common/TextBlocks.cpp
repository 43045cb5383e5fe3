/*
 * Works out the size, wrap width and rim a text is rendered at, and the key its block is cached
 * under. Sizes are rounded to few values, so a smoothly growing text keeps meeting the same keys.
 */
#include "platform/common/TextBlocks.h"

#include <algorithm>
#include <cmath>

int textSizeFor(float linePixels, float lineSkipPerSize) {
    float exact = linePixels / lineSkipPerSize;
    if (exact <= 16.0f) return std::max(1, static_cast<int>(std::lround(exact)));
    // Rounds up to the next step, but the 0.99 lets a size barely over one stay on it: 16.1
    // renders at 16, while 23 needs seven steps and renders at 24.
    float steps = std::ceil(std::log(exact * 0.99f / 16.0f) / std::log(1.06f));
    return std::min(480, static_cast<int>(std::lround(16.0f * std::pow(1.06f, steps))));
}

int textRenderSize(const std::string& text, float fontPixels, float screenScale, float lineSkipPerSize) {
    float linePixels = fontPixels * screenScale;
    // The negated comparisons also catch NaN, which fails both tests and gives 0.
    if (text.empty() || !(linePixels >= 1.0f) || !(fontPixels > 0.0f)) return 0;
    return textSizeFor(linePixels, lineSkipPerSize);
}

float textWrapPixels(float wrapWidth, float renderScale) {
    return wrapWidth > 0.0f ? std::ceil(wrapWidth * renderScale) : 0.0f;
}

int textRimOutline(float rimPixels, float renderScale) {
    return rimPixels > 0.0f ? std::max(1, static_cast<int>(std::lround(rimPixels * renderScale))) : 0;
}

std::string textBlockKey(const std::string& text, int size, bool bold, float wrapPixels, float alignment,
                         int outline) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a chain of string additions.
    std::string key = text;
    // Without this separator "A1" at size 2 and "A" at size 12 would share a key.
    key += '\x1f';
    key += std::to_string(size);
    key += bold ? 'b' : 'r';
    key += std::to_string(static_cast<int>(wrapPixels));
    key += 'a';
    key += std::to_string(static_cast<int>(std::lround(alignment * 100.0f)));
    if (outline > 0) {
        key += 'o';
        key += std::to_string(outline);
    }
    return key;
}
