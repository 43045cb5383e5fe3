#!/usr/bin/python3
"""The glyph advances of DejaVu Sans and Sans Bold for the headless backend, which measures texts
without opening a font: src/platform/headless/FontWidths.cpp. Needs python3-fonttools and
fonts-dejavu-core. Usage: tools/make_font_widths.py [OUTPUT]"""
import pathlib
import sys

from fontTools.ttLib import TTFont

DEJAVU = pathlib.Path("/usr/share/fonts/truetype/dejavu")
# Latin with its accents, Greek, Cyrillic and general punctuation: the scripts the game writes in but Chinese.
RANGES = [(0x20, 0x17F), (0x370, 0x3FF), (0x400, 0x45F), (0x2000, 0x206F)]
OUT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src/platform/headless/FontWidths.cpp")


def table(name):
    font = TTFont(DEJAVU / name)
    cmap, metrics = font.getBestCmap(), font["hmtx"]
    rows = []
    for first, last in RANGES:
        # 0: the font has no glyph there (measured as the fallback's average).
        widths = [metrics[cmap[c]][0] if c in cmap else 0 for c in range(first, last + 1)]
        lines = [", ".join(str(w) for w in widths[i:i + 16]) for i in range(0, len(widths), 16)]
        rows.append("    {0x%04X, 0x%04X, {\n        %s}}," % (first, last, ",\n        ".join(lines)))
    hhea = font["hhea"]
    return font["head"].unitsPerEm, hhea.ascent - hhea.descent + hhea.lineGap, "\n".join(rows)


em, line, regular = table("DejaVuSans.ttf")
_, _, bold = table("DejaVuSans-Bold.ttf")
OUT.write_text(f"""// Made by tools/make_font_widths.py from fonts-dejavu-core: do not edit.
#include "platform/headless/FontWidths.h"

namespace font_widths {{

const int kUnitsPerEm = {em};
const int kLineUnits = {line};

const std::vector<Range>& regular() {{
    static const std::vector<Range> ranges{{
{regular}
    }};
    return ranges;
}}

const std::vector<Range>& bold() {{
    static const std::vector<Range> ranges{{
{bold}
    }};
    return ranges;
}}

}} // namespace font_widths
""")
