/*
 * Sums one table advance per codepoint, in the same font units as lineUnits(), so widths and line
 * height scale together.
 */
#include "platform/headless/TableMeasurer.h"

#include "engine/core/Utf8.h"
#include "platform/headless/FontWidths.h"

namespace {

int advance(const std::vector<font_widths::Range>& ranges, char32_t c) {
    for (const font_widths::Range& range : ranges)
        if (c >= range.first && c <= range.last) {
            // The index stays inside only if a range holds last - first + 1 advances.
            const int width = range.advances[c - range.first];
            if (width > 0) return width;
            // Zero means no glyph: two such codepoints measure 2 * 2048 = 4096 units.
            break;
        }
    return font_widths::kUnitsPerEm; // the fallback's glyphs are an em wide
}

} // namespace

float TableMeasurer::width(const std::string& utf8, int) const {
    const auto& ranges = bold_ ? font_widths::bold() : font_widths::regular();
    float width = 0.0f;
    for (char32_t c : decodeUtf8(utf8))
        width += static_cast<float>(advance(ranges, c));
    return width;
}

float TableMeasurer::lineUnits() {
    return static_cast<float>(font_widths::kLineUnits);
}
