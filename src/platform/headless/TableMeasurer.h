// Text widths without a font library, for the headless backend: DejaVu Sans's own advances from a table
// made from the font, so a windowless run fits texts as a window does. The approximation: kerning is
// left out (DejaVu's pairs mostly tighten, so a measured line is a little wider than drawn, never
// narrower by more than a pair or two), and a glyph DejaVu lacks (Chinese, from WenQuanYi Micro Hei)
// counts a full em, as those ideographs are.
#pragma once

#include "platform/common/TextLayout.h"

class TableMeasurer final : public TextMeasurer {
  public:
    explicit TableMeasurer(bool bold) : bold_(bold) {}
    int fontFor(char32_t) const override { return 0; }
    /// The width in font units (a line is lineUnits() high).
    float width(const std::string& utf8, int font) const override;
    static float lineUnits();

  private:
    bool bold_;
};
