// How both backends turn texts into cached blocks: the ladder of rendered sizes, the key that tells two
// blocks apart, and when a block is let go.
#include "platform/common/TextBlocks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

TEST(TextBlocks, SizesAreExactWhenSmallThenOnALadder) {
    constexpr float kLineSkip = 1.164f;
    for (int exact = 1; exact <= 16; ++exact)
        EXPECT_EQ(textSizeFor(exact * kLineSkip, kLineSkip), exact);
    EXPECT_EQ(textSizeFor(1.0f, kLineSkip), 1); // under a point still renders

    // Above 16, never more than 1 % smaller or 6 % larger than asked (rendered large, drawn scaled down),
    // and a label growing through a range renders at few sizes.
    std::set<int> sizes;
    for (float exact = 16.5f; exact < 440.0f; exact += 0.25f) {
        int size = textSizeFor(exact * kLineSkip, kLineSkip);
        EXPECT_GE(size, exact * 0.99f - 0.5f) << exact;
        EXPECT_LE(size, exact * 1.06f + 0.5f) << exact;
        if (exact >= 100.0f && exact < 106.0f) sizes.insert(size);
    }
    EXPECT_LE(sizes.size(), 2u);
    EXPECT_EQ(textSizeFor(5000.0f, kLineSkip), 480); // the largest rendered size

    const float nan = std::nanf("");
    EXPECT_EQ(textRenderSize("Play", 20.0f, 0.5f, kLineSkip), textSizeFor(10.0f, kLineSkip));
    for (auto [text, fontPixels, scale] : {std::tuple{"", 20.0f, 1.0f}, {"Play", 20.0f, 0.04f}, {"Play", 0.0f, 9.0f},
                                           {"Play", -20.0f, -1.0f}, {"Play", nan, 1.0f}, {"Play", 20.0f, nan}})
        EXPECT_EQ(textRenderSize(text, fontPixels, scale, kLineSkip), 0) << '"' << text << "\" " << fontPixels << " x " << scale;
}

TEST(TextBlocks, WrapAndRimAreCountedInRenderedPixels) {
    EXPECT_EQ(textWrapPixels(0.0f, 2.0f), 0.0f); // no wrapping
    EXPECT_EQ(textWrapPixels(100.0f, 1.505f), 151.0f); // rounded up: a line that fits still fits
    EXPECT_EQ(textRimOutline(0.0f, 3.0f), 0);
    EXPECT_EQ(textRimOutline(2.0f, 1.6f), 3);
    EXPECT_EQ(textRimOutline(0.1f, 0.5f), 1); // a thin rim on a small text still shows
}

TEST(TextBlocks, EveryParameterThatChangesThePixelsChangesTheKey) {
    const std::string base = textBlockKey("Play", 20, true, 300.0f, 0.5f, 0);
    EXPECT_EQ(base, textBlockKey("Play", 20, true, 300.0f, 0.5f, 0));
    EXPECT_EQ(base, textBlockKey("Play", 20, true, 300.4f, 0.501f, 0)); // the same pixels
    const std::vector<std::string> others = {
        textBlockKey("Play!", 20, true, 300.0f, 0.5f, 0), textBlockKey("Play", 21, true, 300.0f, 0.5f, 0),
        textBlockKey("Play", 20, false, 300.0f, 0.5f, 0), textBlockKey("Play", 20, true, 301.0f, 0.5f, 0),
        textBlockKey("Play", 20, true, 300.0f, 0.0f, 0), textBlockKey("Play", 20, true, 300.0f, 0.5f, 2),
        // a text that ends like another's key
        textBlockKey("Play\x1f" "20b300a50", 20, true, 300.0f, 0.5f, 0),
    };
    std::set<std::string> distinct(others.begin(), others.end());
    distinct.insert(base);
    EXPECT_EQ(distinct.size(), others.size() + 1);
}

namespace {

/// A cache of numbered blocks that records which blocks were let go.
struct Recorder {
    std::vector<int> released;
    TextBlockCache<int> cache{[this](int& block) { released.push_back(block); }};
    int rendered = 0;
    int get(const std::string& key) {
        return cache.get(key, [&] { return ++rendered; });
    }
};

} // namespace

TEST(TextBlocks, ABlockIsRenderedOnceAndLetGoWhenNotDrawnForAWhile) {
    Recorder r;
    r.cache.beginFrame();
    EXPECT_EQ(r.get("score"), 1);
    EXPECT_EQ(r.get("timer 1"), 2);
    EXPECT_EQ(r.get("score"), 1); // cached
    r.cache.endFrame();
    for (unsigned frame = 1; frame <= TextBlockCache<int>::kKeepFrames; ++frame) {
        r.cache.beginFrame();
        EXPECT_EQ(r.get("score"), 1);
        r.cache.endFrame();
    }
    EXPECT_TRUE(r.released.empty()); // "timer 1" was drawn just kKeepFrames frames ago
    r.cache.beginFrame();
    r.get("score");
    r.cache.endFrame();
    EXPECT_EQ(r.released, std::vector<int>{2});
    EXPECT_EQ(r.cache.size(), 1u);
}

TEST(TextBlocks, AFullCacheMakesRoomWithBlocksOfEarlierFrames) {
    Recorder r;
    constexpr std::size_t kMax = TextBlockCache<int>::kMaxBlocks;
    r.cache.beginFrame();
    for (std::size_t i = 0; i + 1 < kMax; ++i)
        r.get("old " + std::to_string(i));
    r.cache.endFrame();
    r.cache.beginFrame();
    r.get("new 0"); // the cache is full now
    r.get("new 1"); // makes room: one block of the earlier frame goes
    r.get("new 2");
    EXPECT_EQ(r.released.size(), 2u);
    EXPECT_EQ(r.cache.size(), kMax);
    for (int block : r.released)
        EXPECT_LT(block, static_cast<int>(kMax)); // never one this frame draws
    EXPECT_EQ(r.get("new 0"), static_cast<int>(kMax)); // still cached
    r.cache.endFrame();
    EXPECT_EQ(r.cache.size(), kMax - 1); // the end of a full frame makes room again
}

TEST(TextBlocks, UnusedBlocksCanBeLetGoAtOnceAndAllGoWithTheCache) {
    std::vector<int> released;
    {
        TextBlockCache<int> cache([&](int& block) { released.push_back(block); });
        cache.beginFrame();
        cache.get("a", [] { return 1; });
        cache.get("b", [] { return 2; });
        cache.beginFrame();
        cache.get("b", [] { return 3; });
        cache.releaseUnused();
        EXPECT_EQ(released, std::vector<int>{1});
    }
    EXPECT_EQ(released, (std::vector<int>{1, 2}));
}
