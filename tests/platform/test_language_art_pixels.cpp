// Every language's own pictures rasterise as the game draws them, at a phone's size, into as many pixels
// as the English picture and not into its pixels (a language's file that draws the English words is one
// too many).
#include "platform/sdl/SvgPixels.h"

#include "engine/AssetLoader.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h || a.pitch != b.pitch) return false;
    return std::memcmp(a.pixels, b.pixels, std::size_t(a.pitch) * a.h) == 0;
}

} // namespace

TEST(LanguageArtPixels, EachLanguagesPictureRasterisesIntoItsOwnPixels) {
    const std::string assets = TEST_ASSETS;
    constexpr float kPhone = 0.5625f; // a 450 px wide window shows the 800 px design frame
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assets + "/lang")) {
        if (entry.path().extension() != ".svg") continue;
        ++pictures;
        // lang/CODE/art/... stands in for art/...
        const fs::path inLanguage = fs::relative(entry.path(), assets + "/lang");
        const fs::path english = fs::path(assets) / fs::relative(inLanguage, *inLanguage.begin());
        int width = 0, height = 0;
        ASSERT_NO_THROW(readImageSize(entry.path().string(), width, height)) << entry.path();
        const int w = std::max(1, int(std::lround(width * kPhone))), h = std::max(1, int(std::lround(height * kPhone)));
        const Surface drawn(svgPixels(entry.path().string(), w, h, nullptr));
        ASSERT_TRUE(drawn) << entry.path() << ": " << SDL_GetError();
        const Surface englishDrawn(svgPixels(english.string(), w, h, nullptr));
        ASSERT_TRUE(englishDrawn) << english << ": " << SDL_GetError();
        EXPECT_EQ(drawn->w, englishDrawn->w) << entry.path();
        EXPECT_EQ(drawn->h, englishDrawn->h) << entry.path();
        EXPECT_FALSE(samePixels(*drawn, *englishDrawn)) << entry.path() << " draws what " << english << " draws";
    }
    EXPECT_GT(pictures, 0);
}
