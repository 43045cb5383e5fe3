/*
 * Splits decoded text into paragraphs at newlines and each paragraph into tokens that stay whole,
 * then fills lines greedily. makeLine() serves both to measure a candidate line and to build the
 * finished one, so breaks are decided on the same run-by-run widths the result carries. The canvas
 * size is then taken from the finished lines.
 */
#include "platform/common/TextLayout.h"

#include "engine/core/Utf8.h"

#include <cmath>

namespace {

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

/// Scripts written without spaces, where a line may break between any two characters.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

struct Token {
    std::u32string text;
    bool space = false;
};

std::vector<Token> tokenize(const std::u32string& paragraph) {
    std::vector<Token> tokens;
    for (char32_t c : paragraph) {
        bool space = isSpace(c);
        // U+3000 also lies inside the ranges of breaksAnywhere(), so being a space is decided
        // first.
        bool alone = !space && breaksAnywhere(c);
        // A character that breaks anywhere neither joins the token before it nor lets the next one
        // join: "ab", U+4E2D, "cd" gives three tokens.
        bool joins = !tokens.empty() && tokens.back().space == space && !alone &&
                     !(tokens.back().text.size() == 1 && breaksAnywhere(tokens.back().text[0]));
        if (joins)
            tokens.back().text.push_back(c);
        else
            tokens.push_back(Token{std::u32string(1, c), space});
    }
    return tokens;
}

TextLine makeLine(const std::u32string& text, const TextMeasurer& measurer) {
    TextLine line;
    // No font has index -1, so the first character opens a run before back() is used. Empty text
    // leaves the line with no runs and zero width.
    int font = -1;
    for (char32_t c : text) {
        int wanted = measurer.fontFor(c);
        if (wanted != font) {
            line.runs.push_back(TextRun{{}, wanted, 0.0f, 0.0f});
            font = wanted;
        }
        appendUtf8(line.runs.back().text, c);
    }
    for (TextRun& run : line.runs) {
        run.x = line.width;
        run.width = measurer.width(run.text, run.font);
        line.width += run.width;
    }
    return line;
}

float lineWidth(const std::u32string& text, const TextMeasurer& measurer) {
    return makeLine(text, measurer).width;
}

void wrapParagraph(const std::u32string& paragraph, float wrapWidth, const TextMeasurer& measurer,
                   std::vector<TextLine>& lines) {
    if (wrapWidth <= 0.0f) {
        lines.push_back(makeLine(paragraph, measurer));
        return;
    }
    std::u32string line;
    std::u32string spaces; // held back: dropped where the line breaks
    bool lineStarted = false;
    for (const Token& token : tokenize(paragraph)) {
        if (token.space) {
            spaces += token.text;
            continue;
        }
        std::u32string candidate = line + spaces + token.text;
        // The first word is taken whatever its width, or a word too wide for the line would leave
        // an empty line above it. At ten pixels a character and a wrap width of 50, "abc def"
        // measures 70, so "abc" is finished and "def" starts the next line without the space.
        if (lineStarted && lineWidth(candidate, measurer) > wrapWidth) {
            lines.push_back(makeLine(line, measurer));
            line = token.text;
        } else {
            line = std::move(candidate);
        }
        spaces.clear();
        lineStarted = true;
    }
    // Runs even when nothing was collected, so an empty paragraph still yields its blank line.
    // Trailing spaces are kept here and count in the width.
    lines.push_back(makeLine(line + spaces, measurer));
}

} // namespace

std::vector<TextLine> layoutText(const std::string& utf8, float wrapWidth, const TextMeasurer& measurer) {
    std::vector<TextLine> lines;
    std::u32string paragraph;
    for (char32_t c : decodeUtf8(utf8)) {
        // Dropped so that "\r\n" breaks the line once and no carriage return reaches the fonts.
        if (c == U'\r') continue;
        if (c == U'\n') {
            wrapParagraph(paragraph, wrapWidth, measurer, lines);
            paragraph.clear();
        } else {
            paragraph.push_back(c);
        }
    }
    // What follows the last newline is a paragraph too: "a\n" gives two lines, and an empty text
    // gives one.
    wrapParagraph(paragraph, wrapWidth, measurer, lines);
    return lines;
}
TextBlockPixels blockPixels(const std::vector<TextLine>& lines, int lineSkip, int margin) {
    TextBlockPixels block;
    for (const TextLine& line : lines)
        block.blockWidth = std::max(block.blockWidth, line.width);
    // The width is at least one pixel before the margins, so blank lines still get a canvas: with
    // a margin of 2 it is 5 wide.
    block.width = std::max(1, static_cast<int>(std::ceil(block.blockWidth))) + 2 * margin;
    block.height = lineSkip * static_cast<int>(lines.size()) + 2 * margin;
    return block;
}
