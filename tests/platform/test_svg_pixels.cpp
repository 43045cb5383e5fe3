// Every SVG of the game's art, through the art kept on disk: the pixels read back are exactly those a
// fresh rasterisation gives (the same size, format, blend mode and bytes), at window sizes that round
// up and down; pixels kept under a picture's key at a size that is not the one asked for are refused
// and the picture rasterised anew.
#include "platform/common/ArtCache.h"
#include "platform/sdl/SvgPixels.h"
#include "support/ScratchFolder.h"

#include "engine/RegularFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// Why two surfaces differ, or empty when they are the same picture.
std::string difference(const SDL_Surface* a, const SDL_Surface* b) {
    if (!a || !b) return "no surface";
    if (a->w != b->w || a->h != b->h) return "sizes differ";
    if (a->format->format != b->format->format || a->pitch != b->pitch) return "formats differ";
    SDL_BlendMode modeA{}, modeB{};
    SDL_GetSurfaceBlendMode(const_cast<SDL_Surface*>(a), &modeA);
    SDL_GetSurfaceBlendMode(const_cast<SDL_Surface*>(b), &modeB);
    if (modeA != modeB) return "blend modes differ";
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch, std::size_t(a->w) * 4) != 0)
            return "pixels differ in row " + std::to_string(y);
    return {};
}

struct Art {
    std::string file;
    int width = 0;
    int height = 0;
};

/// The game's SVG art at the sizes of a few window densities (0.3 rounds a picture up by a pixel at times).
std::vector<Art> gameArt() {
    std::vector<Art> art;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(TEST_ASSETS) + "/art")) {
        if (entry.path().extension() != ".svg") continue;
        Surface natural(IMG_Load(entry.path().c_str()));
        if (!natural) continue;
        for (float density : {0.3f, 0.5625f, 1.0f})
            art.push_back({entry.path().string(), std::max(1, int(std::lround(natural->w * density))),
                           std::max(1, int(std::lround(natural->h * density)))});
    }
    return art;
}

} // namespace

TEST(SvgPixels, KeptArtReadsBackAsAFreshRasterisationOfIt) {
    const std::vector<Art> art = gameArt();
    ASSERT_GT(art.size(), 100u);
    ScratchFolder scratch("svg-pixels");
    std::vector<Surface> fresh;
    {
        ArtCache cache(scratch.path(), nullptr);
        for (const Art& a : art) {
            fresh.emplace_back(svgPixels(a.file, a.width, a.height, nullptr));
            ASSERT_TRUE(fresh.back()) << a.file << ": " << SDL_GetError();
            Surface missed(svgPixels(a.file, a.width, a.height, &cache));
            EXPECT_EQ(difference(missed.get(), fresh.back().get()), "") << a.file << " rasterised with the cache";
        }
    }
    ArtCache cache(scratch.path(), nullptr); // as the next start finds the folder
    int sizedOtherwise = 0;
    for (std::size_t i = 0; i < art.size(); ++i) {
        const Art& a = art[i];
        const SDL_Surface* expected = fresh[i].get();
        sizedOtherwise += expected->w != a.width || expected->h != a.height;
        // Kept: the very pixels of the fresh rasterisation ...
        std::string reason;
        const std::string key = ArtCache::keyFor(*readRegularFile(a.file, reason), a.width, a.height, svgRasteriserName());
        std::vector<std::uint32_t> kept;
        int keptWidth = 0;
        ASSERT_TRUE(cache.find(key, [&](int w, int h) {
            keptWidth = w;
            kept.resize(std::size_t(w) * h);
            return static_cast<void*>(kept.data());
        })) << a.file << " at " << a.width << "x" << a.height << " was not kept";
        EXPECT_EQ(keptWidth, expected->w);
        EXPECT_EQ(std::memcmp(kept.data(), expected->pixels, kept.size() * 4), 0) << a.file;
        // ... and the surface made of them is the fresh one.
        Surface hit(svgPixels(a.file, a.width, a.height, &cache));
        EXPECT_EQ(difference(hit.get(), expected), "") << a.file << " read back at " << a.width << "x" << a.height;
    }
    EXPECT_GT(sizedOtherwise, 0) << "no picture came out of another size than asked: the rounding goes untested";
}

TEST(SvgPixels, KeptPixelsOfAnotherSizeAreRefusedAndRasterisedAnew) {
    const std::string file = std::string(TEST_ASSETS) + "/art/intro/background.svg";
    constexpr int kWidth = 90, kHeight = 144;
    const Surface fresh(svgPixels(file, kWidth, kHeight, nullptr));
    ASSERT_TRUE(fresh) << SDL_GetError();
    ASSERT_EQ(fresh->w, kWidth);
    ASSERT_EQ(fresh->h, kHeight);
    std::string reason;
    const std::string key = ArtCache::keyFor(*readRegularFile(file, reason), kWidth, kHeight, svgRasteriserName());
    const struct {
        const char* what;
        int width, height;
    } cases[] = {
        {"smaller both ways", kWidth - 1, kHeight - 2},
        {"width and height swapped", kHeight, kWidth},
        {"two pixels wider", kWidth + 2, kHeight},
        {"much smaller", 10, 16},
    };
    for (const auto& c : cases) {
        ScratchFolder scratch("svg-pixels");
        {
            ArtCache cache(scratch.path(), nullptr);
            const std::vector<std::uint32_t> wrong(std::size_t(c.width) * c.height, 0xff00ff00u);
            cache.keep(key, c.width, c.height, wrong.data());
        }
        ArtCache cache(scratch.path(), nullptr);
        Surface drawn(svgPixels(file, kWidth, kHeight, &cache));
        EXPECT_EQ(difference(drawn.get(), fresh.get()), "") << c.what;
        cache.flush();
        Surface again(svgPixels(file, kWidth, kHeight, &cache)); // now the right pixels are kept
        EXPECT_EQ(difference(again.get(), fresh.get()), "") << c.what << ", the second time";
    }
}
