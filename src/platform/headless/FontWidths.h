// DejaVu Sans's glyph advances (regular and bold) for the scripts the game writes in but Chinese, in the
// font's units, as made by tools/make_font_widths.py.
#pragma once

#include <vector>

namespace font_widths {

extern const int kUnitsPerEm; ///< 2048
extern const int kLineUnits;  ///< a line's height (ascent + descent), in the same units

struct Range {
    char32_t first;
    char32_t last;
    std::vector<unsigned short> advances; ///< one a codepoint from `first`; 0: no glyph
};
const std::vector<Range>& regular();
const std::vector<Range>& bold();

} // namespace font_widths
