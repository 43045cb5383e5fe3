// Text layout in the window: lines break at '\n' and, with a wrap width, at spaces or between
// ideographs; glyphs the main font lacks go to the fallback font in runs of their own.
#include "engine/core/Utf8.h"
#include "platform/common/TextLayout.h"

#include <gtest/gtest.h>

namespace {

/// Every character 10 pixels wide; ideographs only in the fallback font (1).
class FixedMeasurer final : public TextMeasurer {
  public:
    int fontFor(char32_t c) const override { return c >= 0x4E00 && c <= 0x9FFF ? 1 : 0; }
    float width(const std::string& utf8, int) const override {
        return 10.0f * static_cast<float>(decodeUtf8(utf8).size());
    }
};

std::vector<std::string> lineTexts(const std::vector<TextLine>& lines) {
    std::vector<std::string> texts;
    for (const TextLine& line : lines) {
        std::string text;
        for (const TextRun& run : line.runs)
            text += run.text;
        texts.push_back(text);
    }
    return texts;
}

} // namespace

TEST(TextLayout, BreaksLines) {
    FixedMeasurer measure;
    struct Case {
        const char* text;
        float wrap;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Hello world", 0.0f, {"Hello world"}},
        {"Hello world", 60.0f, {"Hello", "world"}}, // the space at the break goes
        {"Hello world", 110.0f, {"Hello world"}},   // exactly fits
        {"a\nb", 0.0f, {"a", "b"}},
        {"a\r\n\nb", 0.0f, {"a", "", "b"}},               // an empty line keeps its place
        {"unbreakable ab", 50.0f, {"unbreakable", "ab"}}, // too long alone: its own line
        {"TIME :12", 0.0f, {"TIME :12"}},
        {"记忆游戏", 25.0f, {"记忆", "游戏"}}, // no spaces: breaks between ideographs
        {"Level 记忆游戏", 75.0f, {"Level 记", "忆游戏"}},
        {"", 0.0f, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lineTexts(layoutText(c.text, c.wrap, measure)), c.lines) << c.text;
}

TEST(TextLayout, SplitsRunsByFontAndPlacesThem) {
    FixedMeasurer measure;
    std::vector<TextLine> lines = layoutText("Level 记忆 ok", 0.0f, measure);
    ASSERT_EQ(lines.size(), 1u);
    const TextLine& line = lines[0];
    ASSERT_EQ(line.runs.size(), 3u);
    EXPECT_EQ(line.runs[0].text, "Level ");
    EXPECT_EQ(line.runs[0].font, 0);
    EXPECT_EQ(line.runs[1].text, "记忆");
    EXPECT_EQ(line.runs[1].font, 1);
    EXPECT_FLOAT_EQ(line.runs[1].x, 60.0f);
    EXPECT_EQ(line.runs[2].text, " ok");
    EXPECT_FLOAT_EQ(line.runs[2].x, 80.0f);
    EXPECT_FLOAT_EQ(line.width, 110.0f);
}
