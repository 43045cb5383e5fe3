// Lays a text out in lines: '\n' breaks a line, and with a wrap width lines break at spaces and between
// ideographs (Chinese has no spaces). Each line is cut into runs of one font, so glyphs the main font
// lacks come from a fallback font. Measuring is left to the caller, so the layout needs no font library.
#pragma once

#include <string>
#include <vector>

struct TextRun {
    std::string text; ///< UTF-8
    int font = 0;     ///< index of the font that draws it
    float x = 0.0f;   ///< start within the line, pixels
    float width = 0.0f;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0.0f;
};

class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    /// The font that draws a codepoint (the main font, 0, when no font has it).
    virtual int fontFor(char32_t codepoint) const = 0;
    /// The advance width in pixels of a UTF-8 run drawn in `font`.
    virtual float width(const std::string& utf8, int font) const = 0;
};

/// Lines of `utf8`, wrapped at `wrapWidth` pixels (0: only at '\n'). A word wider than the wrap width
/// keeps a line of its own.
std::vector<TextLine> layoutText(const std::string& utf8, float wrapWidth, const TextMeasurer& measurer);

/// A laid-out block as a canvas of pixels: as wide as its widest line, a line skip per line, and `margin`
/// pixels more on every side.
struct TextBlockPixels {
    float blockWidth = 0.0f; ///< the widest line
    int width = 1;
    int height = 0;
    /// Where `line` starts within the block (without the margin), aligned by `alignment` (0 left,
    /// 0.5 centred, 1 right).
    float lineLeft(const TextLine& line, float alignment) const { return alignment * (blockWidth - line.width); }
};
TextBlockPixels blockPixels(const std::vector<TextLine>& lines, int lineSkip, int margin);
