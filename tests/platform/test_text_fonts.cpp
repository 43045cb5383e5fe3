// Texts share one font object per font file, sized and stroked per text: what was rendered before a
// text (other sizes, rims, the fallback font) must not change its pixels.
#include "platform/sdl/SdlText.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Case {
    std::string text;
    float fontPixels;
    bool bold;
    float rimPixels;
};

const std::vector<Case> kCases = {
    {"ALL GAMES", 40.0f, true, 3.0f}, {"More games", 28.0f, false, 0.0f}, {"Pairs", 64.0f, true, 6.0f},
    {"排行榜 Pairs", 36.0f, true, 2.0f}, {"Wähle ein Spiel", 22.0f, false, 1.5f}, {"记忆 x2", 50.0f, false, 0.0f},
};

/// Each case's fill and rim drawn by the software renderer, as the surface's bytes.
class BlockPixels {
  public:
    BlockPixels() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 600, 200, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    }
    ~BlockPixels() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SDL_Renderer* renderer() const { return renderer_; }

    std::vector<std::uint8_t> of(TextRenderer& texts, const Case& c) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        TextRenderer::Block block = texts.block(c.text, c.fontPixels, 0.0f, 0.5f, c.bold, 1.0f, c.rimPixels);
        copy(block.rim, 0);
        copy(block.texture, 100);
        SDL_RenderFlush(renderer_);
        const auto* bytes = static_cast<const std::uint8_t*>(surface_->pixels);
        return {bytes, bytes + surface_->pitch * surface_->h};
    }

  private:
    void copy(SDL_Texture* texture, int y) {
        if (!texture) return;
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        SDL_Rect to{0, y, w, h};
        SDL_RenderCopy(renderer_, texture, nullptr, &to);
    }
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST(TextFonts, ATextsPixelsDoNotDependOnWhatWasRenderedBefore) {
    BlockPixels pixels;
    ASSERT_NE(pixels.renderer(), nullptr);
    const std::string fonts = std::string(TEST_ASSETS) + "/fonts";
    std::string error;

    // Each case first, in a renderer of its own.
    std::vector<std::vector<std::uint8_t>> alone;
    for (const Case& c : kCases) {
        TextRenderer texts(pixels.renderer(), nullptr);
        ASSERT_TRUE(texts.open(fonts, error)) << error;
        alone.push_back(pixels.of(texts, c));
    }
    // Then all in one renderer, backwards, each after the others' sizes and strokes.
    TextRenderer shared(pixels.renderer(), nullptr);
    ASSERT_TRUE(shared.open(fonts, error)) << error;
    for (std::size_t i = kCases.size(); i-- > 0;) {
        for (const Case& other : kCases)
            if (&other != &kCases[i]) shared.block(other.text + " ", other.fontPixels * 1.3f, 0.0f, 0.0f,
                                                    other.bold, 1.0f, other.rimPixels + 1.0f);
        EXPECT_TRUE(pixels.of(shared, kCases[i]) == alone[i]) << kCases[i].text;
    }
}

} // namespace
