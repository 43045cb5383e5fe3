/*
 * Checks, repairs, decodes and writes UTF-8. The reading functions all rest on characterLength, so
 * they agree on which bytes form a character. The loops advance by that length, or by a single
 * byte where it is 0, so they always reach the end of the text.
 */
#include "engine/core/Utf8.h"

namespace {

/// Length of the well-formed character at `at` (1-4), or 0 if the bytes there do not form one.
std::size_t characterLength(std::string_view text, std::size_t at) {
    // Plain char may be signed, which would make bytes from 0x80 up compare as negative. `at` must
    // lie inside the text, as the lead byte is read before any length check.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // bounds of the second byte (no overlongs, no surrogates)
    // C0 and C1 are left out because they could only encode values below 0x80, which fit in one
    // byte.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 9F BF would give U+07FF, which fits in two bytes; ED A0 80 would give the surrogate
        // U+D800.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 8F BF BF would give U+FFFF, which fits in three bytes; F4 90 80 80 would give
        // U+110000, past the last codepoint.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else
        return 0;
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    return length;
}

} // namespace

bool isValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = characterLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string validUtf8(std::string_view text) {
    if (isValidUtf8(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = characterLength(text, at);
        // Only one byte is skipped, so a good character right after a bad byte is kept. A
        // cut-short E2 82 becomes two marks.
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++at;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
    return out;
}

std::size_t readUtf8(std::string_view text, std::size_t at, char32_t& codepoint) {
    const std::size_t length = characterLength(text, at);
    if (length == 0) return 0;
    auto lead = static_cast<unsigned char>(text[at]);
    // The shift leaves just the payload bits of the lead. For E2 82 AC the mask is 0x0F, giving 2,
    // then 0x82, then 0x20AC.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    codepoint = c;
    return length;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const std::size_t length = readUtf8(text, at, c);
        out.push_back(length == 0 ? 0xFFFD : c);
        at += length == 0 ? 1 : length;
    }
    return out;
}

// Picks the shortest form for the value: U+00E9 is written as C3 (0xC0 | 3) and A9 (0x80 | 0x29).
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
