#include "app/desktop/TerminalText.h"

#include <cstdio>

namespace {

std::string hexEscape(unsigned char byte) {
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    return escaped;
}

/// The length of the well-formed UTF-8 sequence at `at` (2 to 4 bytes), or 0.
std::size_t sequenceLength(std::string_view text, std::size_t at, unsigned& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (lead >= 0xF5 || length == 0 || at + length > text.size()) return 0;
    codePoint = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        codePoint = codePoint << 6 | (byte(i) & 0x3F);
    }
    const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < least[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::string printable(std::string_view text, bool keepNewlines) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            const bool control = byte < 0x20 || byte == 0x7F;
            shown += control && !(keepNewlines && byte == '\n') ? hexEscape(byte) : std::string(1, text[at]);
            ++at;
            continue;
        }
        unsigned codePoint = 0;
        const std::size_t length = sequenceLength(text, at, codePoint);
        if (length == 0 || (codePoint >= 0x80 && codePoint <= 0x9F)) { // not UTF-8, or a C1 control
            for (std::size_t i = 0; i < (length ? length : 1); ++i)
                shown += hexEscape(static_cast<unsigned char>(text[at + i]));
            at += length ? length : 1;
            continue;
        }
        shown.append(text.substr(at, length));
        at += length;
    }
    return shown;
}
