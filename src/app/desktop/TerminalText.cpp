/*
 * Prepares text for messages in a terminal. echoed quotes and shortens a value but leaves its
 * control characters alone; printable escapes those, so it belongs last, on the finished message.
 */
#include "app/desktop/TerminalText.h"

#include "engine/core/Utf8.h"

#include <cstdio>

namespace {

std::string hexEscape(unsigned char byte) {
    // Four characters, as in \x1B, and the terminator.
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    return escaped;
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
        char32_t codePoint = 0;
        const std::size_t length = readUtf8(text, at, codePoint);
        // A malformed byte is escaped alone and reading resumes at the next one; a C1 control has
        // both its bytes escaped, so U+009B becomes \xC2\x9B.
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

std::string echoed(std::string_view value) {
    // Appended in steps: GCC 12 warns falsely (-Wrestrict) on a literal plus a temporary string.
    std::string shown = "\"";
    if (value.size() <= kMostEchoedBytes) {
        shown.append(value);
        shown += '"';
        return shown;
    }
    // Index 200 exists, as the value is longer than that. If a two-byte character sits at 199 and
    // 200, the cut steps back to 199 and drops it whole.
    std::size_t cut = kMostEchoedBytes;
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut; // inside a character
    shown.append(value.substr(0, cut));
    shown += "...\" (";
    shown += std::to_string(value.size());
    shown += " bytes)";
    return shown;
}
