/*
 * Checks, repairs, decodes and encodes UTF-8, and finds capital letters for the start of a text.
 * The readers all rest on characterLength, so validation, repair and decoding agree on which bytes
 * form a character. Each loop moves on by that length, or by one byte where it is 0. No state is
 * kept between calls.
 */
#include "engine/core/Utf8.h"

namespace {

/// Length of the well-formed character at `at` (1-4), or 0 if the bytes there do not form one.
std::size_t characterLength(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads without a bounds check, so `at` must be below text.size().
    unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // bounds of the second byte (no overlongs, no surrogates)
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 a second byte below 0xA0 would be an overlong form; after 0xED one above 0x9F
        // would give a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else
        return 0;
    // Must come before the reads below, which would otherwise run past the end of a character cut
    // short.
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
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            // Steps a single byte, so a good character right after a broken one survives: E2 82 41
            // gives two marks, then "A".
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
    // The mask strips the length bits from the lead byte. For C3 A9, 0xC3 & 0x1F is 3, and 3 << 6
    // | 0x29 gives U+00E9.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    codepoint = c;
    return length;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // Each codepoint takes at least one byte, so the byte count is always room enough.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const std::size_t length = readUtf8(text, at, c);
        out.push_back(length == 0 ? 0xFFFD : c);
        at += length == 0 ? 1 : length;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // U+010D becomes C4 8D: 0xC0 | 4, then 0x80 | 0x0D.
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

char32_t capitalLetter(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // U+00F7 is the division sign, inside the range but not a letter.
    if (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) return c - 0x20;
    if (c >= 0x0100 && c <= 0x017F) {
        // Pairs of capital and small letter; in two runs the capital comes second.
        const bool capitalOdd = (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
        if (c == 0x0131 || c == 0x0138 || c == 0x0149 || c == 0x017F) return c; // no pair
        // U+013A goes to U+0139 here, while U+010D goes to U+010C below; a capital stays as it is
        // in both.
        if (capitalOdd) return c % 2 == 0 ? c - 1 : c;
        return c % 2 == 1 ? c - 1 : c;
    }
    switch (c) {
    case 0x03AC: return 0x0386;
    case 0x03AD: return 0x0388;
    case 0x03AE: return 0x0389;
    case 0x03AF: return 0x038A;
    case 0x03CC: return 0x038C;
    case 0x03CD: return 0x038E;
    case 0x03CE: return 0x038F;
    // Must be caught before the range below, where subtracting 0x20 would give U+03A2, which is no
    // letter.
    case 0x03C2: return 0x03A3; // the final sigma
    default: break;
    }
    if (c >= 0x03B1 && c <= 0x03C9) return c - 0x20;
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20;
    if (c >= 0x0450 && c <= 0x045F) return c - 0x50;
    return c;
}

std::string withCapitalStart(std::string_view text) {
    // readUtf8 needs a byte to look at, so empty text leaves first.
    if (text.empty()) return {};
    char32_t first = 0;
    const std::size_t length = readUtf8(text, 0, first);
    // A malformed start is returned as it came, without U+FFFD.
    if (length == 0) return std::string(text);
    std::string result;
    appendUtf8(result, capitalLetter(first));
    result.append(text.substr(length));
    return result;
}
