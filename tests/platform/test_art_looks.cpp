// Art that must not be mistaken for other art, judged on the pixels the game draws from it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

struct Mean {
    double r = 0, g = 0, b = 0;
};

/// The mean colour of an SVG's coloured pixels: opaque ones that are neither near white nor near the
/// Ink of outlines and shadows, so what remains is the fill a player sees first.
Mean fillColour(const std::string& art) {
    const std::string file = std::string(TEST_ASSETS) + "/" + art + ".svg";
    SDL_Surface* loaded = IMG_Load(file.c_str());
    EXPECT_NE(loaded, nullptr) << file << ": " << IMG_GetError();
    if (!loaded) return {};
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    Mean mean;
    long count = 0;
    for (int y = 0; y < pixels->h; ++y) {
        const auto* row = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch;
        for (int x = 0; x < pixels->w; ++x) {
            const Uint8* p = row + 4 * x; // r, g, b, a
            const int brightest = std::max({p[0], p[1], p[2]}), darkest = std::min({p[0], p[1], p[2]});
            if (p[3] < 250 || brightest < 90 || darkest > 200) continue;
            mean.r += p[0];
            mean.g += p[1];
            mean.b += p[2];
            ++count;
        }
    }
    SDL_FreeSurface(pixels);
    EXPECT_GT(count, 1000) << art;
    if (count > 0) mean = {mean.r / count, mean.g / count, mean.b / count};
    return mean;
}

} // namespace

// A covered number sits on the same screen as the round back button and is about its size: its fill
// must stand far from the button's, or a player reaches for the wrong one.
TEST(ArtLooks, ACoveredNumberLooksNothingLikeTheBackButton) {
    const Mean cover = fillColour("art/memory/number_cover");
    const Mean back = fillColour("art/ui/button_back");
    const double distance = std::sqrt((cover.r - back.r) * (cover.r - back.r) +
                                      (cover.g - back.g) * (cover.g - back.g) +
                                      (cover.b - back.b) * (cover.b - back.b));
    EXPECT_GT(distance, 50.0) << "cover (" << cover.r << ", " << cover.g << ", " << cover.b << ") against back ("
                              << back.r << ", " << back.g << ", " << back.b << ")";
}
