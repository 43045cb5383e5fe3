#include "platform/common/TextLayout.h"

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
        bool alone = !space && breaksAnywhere(c);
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
        if (lineStarted && lineWidth(candidate, measurer) > wrapWidth) {
            lines.push_back(makeLine(line, measurer));
            line = token.text;
        } else {
            line = std::move(candidate);
        }
        spaces.clear();
        lineStarted = true;
    }
    lines.push_back(makeLine(line + spaces, measurer));
}

} // namespace

std::vector<TextLine> layoutText(const std::string& utf8, float wrapWidth, const TextMeasurer& measurer) {
    std::vector<TextLine> lines;
    std::u32string paragraph;
    for (char32_t c : decodeUtf8(utf8)) {
        if (c == U'\r') continue;
        if (c == U'\n') {
            wrapParagraph(paragraph, wrapWidth, measurer, lines);
            paragraph.clear();
        } else {
            paragraph.push_back(c);
        }
    }
    wrapParagraph(paragraph, wrapWidth, measurer, lines);
    return lines;
}

std::u32string decodeUtf8(const std::string& utf8) {
    std::u32string out;
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    std::size_t n = utf8.size();
    for (std::size_t i = 0; i < n;) {
        unsigned char lead = s[i];
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        if (extra < 0 || i + extra >= n) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (s[i + k] & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

TextBlockPixels blockPixels(const std::vector<TextLine>& lines, int lineSkip, int margin) {
    TextBlockPixels block;
    for (const TextLine& line : lines)
        block.blockWidth = std::max(block.blockWidth, line.width);
    block.width = std::max(1, static_cast<int>(std::ceil(block.blockWidth))) + 2 * margin;
    block.height = lineSkip * static_cast<int>(lines.size()) + 2 * margin;
    return block;
}
