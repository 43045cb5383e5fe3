// What the terminal is shown of names and paths: control characters and broken UTF-8 as \xNN, the rest
// (accents, Chinese, emoji) as it is.
#include "app/desktop/TerminalText.h"

#include <gtest/gtest.h>

TEST(TerminalText, ControlCharactersAreShownNotActedOn) {
    struct Case {
        std::string text;
        std::string shown;
    };
    for (const Case& c : std::vector<Case>{
             {"plain name", "plain name"},
             {"\x1b]0;owned\x07", "\\x1B]0;owned\\x07"},
             {"clear\x1b[2J", "clear\\x1B[2J"},
             {std::string("nul\0byte", 8), "nul\\x00byte"},
             {"tab\there\r", "tab\\x09here\\x0D"},
             {"del\x7f", "del\\x7F"},
             {"line\n", "line\n"},
             {"C1 \xc2\x9b"
              "31m",
              "C1 \\xC2\\x9B31m"}, // U+009B, the 8-bit CSI
             {"Gr\xc3\xbc\xc3\x9f \xe4\xb8\xad \xf0\x9f\x8e\xb2",
              "Gr\xc3\xbc\xc3\x9f \xe4\xb8\xad \xf0\x9f\x8e\xb2"},
             {"lone \x9b byte", "lone \\x9B byte"},
             {"cut \xe4\xb8", "cut \\xE4\\xB8"},
             {"overlong \xc0\xaf", "overlong \\xC0\\xAF"},
             {"surrogate \xed\xa0\x80", "surrogate \\xED\\xA0\\x80"},
         }) {
        EXPECT_EQ(printable(c.text), c.shown) << c.shown;
    }
    EXPECT_EQ(printable("two\nlines", false), "two\\x0Alines");
}
