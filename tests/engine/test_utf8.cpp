// Reading UTF-8: one reading for the dump's texts and the text layout's codepoints; a byte that does
// not begin a well-formed character stands for U+FFFD.
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

// Decodes a table of well-formed and broken byte strings, repairs each one with validUtf8, and
// decodes the repaired text again, which must be valid and give the same codepoints. A second test
// goes the other way and builds bytes from codepoints with appendUtf8. The boundary cases come in
// pairs, the last sequence that must be refused and the first that must be accepted.
TEST(Utf8, ReadsCharactersAndMarksEachBrokenByte) {
    struct Case {
        const char* text;
        std::u32string codepoints;
        const char* why;
    };
    // Each broken byte gives its own mark. In E0 80 AF the second byte is below the A0 that E0
    // requires, so E0 is marked alone; 80 and AF cannot begin a character, which makes three.
    const Case cases[] = {
        {"a\xD0\xB6\xE8\xAE\xB0\xF0\x9F\x98\x80", {U'a', U'ж', U'记', U'😀'}, "one to four bytes"},
        {"a\xFF"
         "b",
         {U'a', 0xFFFD, U'b'},
         "a byte that begins nothing"},
        {"\xE8\xAE", {0xFFFD, 0xFFFD}, "a character cut short"},
        {"\xC0\xAF", {0xFFFD, 0xFFFD}, "an overlong '/'"},
        {"\xE0\x80\xAF", {0xFFFD, 0xFFFD, 0xFFFD}, "an overlong '/' in three bytes"},
        {"\xE0\x9F\xBF", {0xFFFD, 0xFFFD, 0xFFFD}, "U+07FF, overlong in three bytes"},
        {"\xE0\xA0\x80", {0x800}, "U+0800, the first character of three bytes"},
        {"\xF0\x80\x80\xAF", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}, "an overlong '/' in four bytes"},
        {"\xF0\x8F\xBF\xBF", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}, "U+FFFF, overlong in four bytes"},
        {"\xF0\x90\x80\x80", {0x10000}, "U+10000, the first character of four bytes"},
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}, "a surrogate"},
        {"\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}, "past U+10FFFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeUtf8(c.text), c.codepoints) << c.why;
        std::string shown = validUtf8(c.text);
        EXPECT_TRUE(isValidUtf8(shown)) << c.why;
        EXPECT_EQ(decodeUtf8(shown), c.codepoints) << c.why << ": the marked text reads the same";
    }
}

TEST(Utf8, WritesCodepointsBack) {
    std::string back;
    for (char32_t c : std::u32string{U'a', U'ж', U'记', U'😀'}) appendUtf8(back, c);
    EXPECT_EQ(back, "a\xD0\xB6\xE8\xAE\xB0\xF0\x9F\x98\x80");
}
