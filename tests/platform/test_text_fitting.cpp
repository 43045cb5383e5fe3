// The rule that makes a text fit its box: it shrinks (never under the box's smallest size), wraps where
// its policy lets it, and elides what still overflows; a text that fits comes back as given.
#include "engine/core/Utf8.h"
#include "platform/common/TextFitting.h"

#include <gtest/gtest.h>

namespace {

/// Measured at a line height of 20: every character 10 wide, so at size s a character is s / 2.
class HalfLineMeasurer final : public TextMeasurer {
  public:
    int fontFor(char32_t) const override { return 0; }
    float width(const std::string& utf8, int) const override {
        // Code points are counted, not bytes, so "Ä" (two bytes) and the ellipsis (three bytes)
        // each measure 10, like a plain letter; the elision rows below depend on it.
        return 10.0f * static_cast<float>(decodeUtf8(utf8).size());
    }
};
// Measured widths scale by size / 20: ten letters measure 100 here, so they fill a box 80 wide at
// size 16.
constexpr float kMeasuredLine = 20.0f;

} // namespace

TEST(TextFitting, ShrinksWrapsAndElidesByPolicy) {
    struct Case {
        const char* what;
        const char* text;
        float size;
        TextBox box;
        float pixels;
        const char* shown;
        bool shrunk, wrapped, elided;
    };
    using F = TextFit;
    // Widths are size / 2 per character, heights are size per line, and the mark takes a
    // character's room: at size 10 a box of 40 holds eight, seven letters and the mark. "AAAA
    // BBBB" needs 13.3 to stay on one line of 60, which a smallest size of 12 allows and 16 does
    // not; once wrapped it fits at 20 again. With a third word, three lines at 16 would be 48
    // high, so two are kept.
    const Case cases[] = {
        {"fits as given", "ABCD", 20, {100, 20, F::Shrink, 10}, 20, "ABCD", false, false, false},
        {"too wide: shrinks to the width", "ABCDEFGHIJ", 20, {80, 20, F::Shrink, 10}, 16, "ABCDEFGHIJ", true, false, false},
        {"two lines too tall: shrink to the height", "AB\nCD", 20, {100, 30, F::Shrink, 10}, 15, "AB\nCD", true, false, false},
        {"past the smallest size: elided there", "ABCDEFGHIJ", 20, {40, 20, F::Shrink, 10}, 10, "ABCDEFG\xE2\x80\xA6", true, false, true},
        {"no smallest size: only elided", "ABCDEFGHIJ", 20, {60, 20, F::Shrink, 0}, 20, "ABCDE\xE2\x80\xA6", false, false, true},
        {"elides characters, not bytes", "\xC3\x84\xC3\x96\xC3\x9C\xC3\x84\xC3\x96\xC3\x9C", 20, {40, 20, F::Shrink, 20}, 20,
         "\xC3\x84\xC3\x96\xC3\x9C\xE2\x80\xA6", false, false, true},
        {"shrink first: one line while it can", "AAAA BBBB", 20, {60, 40, F::ShrinkThenWrap, 12}, 13.3f, "AAAA BBBB", true, false, false},
        {"then wraps at the largest size that fits", "AAAA BBBB", 20, {60, 40, F::ShrinkThenWrap, 16}, 20, "AAAA\nBBBB", false, true, false},
        {"wrapped lines past the height: the last kept is marked", "AAAA BBBB CCCC", 20, {60, 40, F::ShrinkThenWrap, 16}, 16,
         "AAAA\nBBBB\xE2\x80\xA6", true, true, true},
        {"wrap first: as a wrapping label does", "AAAA BBBB CCCC", 20, {100, 40, F::WrapThenShrink, 10}, 20, "AAAA BBBB\nCCCC", false, true, false},
        {"then shrinks till the wrapped lines fit", "AAAA BBBB CCCC", 20, {100, 30, F::WrapThenShrink, 10}, 15, "AAAA BBBB\nCCCC", true, true, false},
        {"a box narrower than the mark keeps the mark", "ABC", 20, {4, 20, F::Shrink, 20}, 20, "\xE2\x80\xA6", false, false, true},
        {"no policy: as given", "ABCDEFGHIJ", 20, {10, 10, F::None, 10}, 20, "ABCDEFGHIJ", false, false, false},
    };
    HalfLineMeasurer measurer;
    for (const Case& c : cases) {
        const FittedText fitted = fitText(TextFitRequest{c.text, c.size, true, c.box}, measurer, kMeasuredLine);
        // The tolerance covers 13.3 standing for 60 / 4.5 = 13.33.
        EXPECT_NEAR(fitted.fontPixels, c.pixels, 0.05f) << c.what;
        EXPECT_EQ(fitted.text, c.shown) << c.what;
        EXPECT_EQ(fitted.shrunk, c.shrunk) << c.what;
        EXPECT_EQ(fitted.wrapped, c.wrapped) << c.what;
        EXPECT_EQ(fitted.elided, c.elided) << c.what;
        // Left out are the row without a policy, whose text is far larger than its box, and the
        // box 4 wide, where the mark alone is 10 wide at size 20.
        if (c.box.active() && c.box.width >= 10.0f) { // what it came to stays in the box
            EXPECT_LE(fitted.width, c.box.width + 1e-3f) << c.what;
            EXPECT_LE(fitted.height, c.box.height + 1e-3f) << c.what;
        }
    }
}

TEST(TextFitting, FitsDoNotDependOnTheMeasuringSize) {
    // A backend measures at its own reference size; the fit in text pixels comes out the same.
    class Scaled final : public TextMeasurer {
      public:
        explicit Scaled(float scale) : scale_(scale) {}
        int fontFor(char32_t) const override { return 0; }
        float width(const std::string& utf8, int) const override {
            return scale_ * 10.0f * static_cast<float>(decodeUtf8(utf8).size());
        }

      private:
        float scale_;
    };
    // The 40 characters would need size 15 to stay on one line of 300, under the smallest size of
    // 31. Wrapped at 31, a line holds 19 characters and the words take three lines, 93 high
    // against 72, so the comparison covers shrinking, wrapping and elision together.
    const TextFitRequest request{"Pairs: 1234.5 points, 5x4 in 59 min 59 s", 36, true, {300, 72, TextFit::ShrinkThenWrap, 31}};
    const FittedText small = fitText(request, Scaled(1.0f), kMeasuredLine);
    // The line height must grow by the same factor as the widths, since only their ratio is
    // independent of the measuring size.
    const FittedText large = fitText(request, Scaled(5.0f), kMeasuredLine * 5.0f);
    EXPECT_EQ(small.text, large.text);
    EXPECT_FLOAT_EQ(small.fontPixels, large.fontPixels);
    EXPECT_EQ(small.lines, 2);
}
