// A software renderer drawing into memory, with the backend's texture and text caches, as a window's
// drawing does, for the tests of what the software renderer shows.
#pragma once

#include "platform/common/ArtCache.h"
#include "platform/sdl/FrameDrawer.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/SdlTextures.h"

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

inline constexpr int kWidth = 450, kHeight = 720;

/// A software renderer drawing into memory, with the backend's texture and text caches.
class MemoryScreen {
public:
    /// `artOnDisk`: where rasterised art is kept between frames let go and read back (none if null).
    explicit MemoryScreen(ArtCache* artOnDisk = nullptr) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) return;
        textures_ = std::make_unique<TextureCache>(renderer_, [](const std::string&) {}, artOnDisk);
        texts_ = std::make_unique<TextRenderer>(renderer_, [](const std::string&) {});
        std::string error;
        textsOpen_ = texts_->open(std::string(TEST_ASSETS) + "/fonts", error);
    }
    ~MemoryScreen() {
        texts_.reset();
        textures_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ready() const { return renderer_ && textsOpen_; }
    TextureCache& textures() { return *textures_; }

    std::unique_ptr<FrameDrawer> drawer(bool caching) {
        auto made = std::make_unique<FrameDrawer>(renderer_, *textures_, *texts_);
        made->setLayerCaching(caching);
        return made;
    }
    /// Draws `list` with `drawer` and returns the pixels; `keepsLastFrame` as FrameDrawer::draw takes it.
    std::vector<Uint32> draw(FrameDrawer& drawer, const DrawList& list, bool keepsLastFrame = false) {
        drawer.draw(list, kWidth, kHeight, keepsLastFrame);
        SDL_RenderFlush(renderer_);
        std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(&pixels[static_cast<std::size_t>(y) * kWidth],
                        static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch, kWidth * 4);
        return pixels;
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextRenderer> texts_;
    bool textsOpen_ = false;
};

/// How many pixels differ, and where the first one is.
inline std::string difference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    long count = 0;
    std::string first;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && count++ == 0)
            first = " first at " + std::to_string(i % kWidth) + "," + std::to_string(i / kWidth);
    return std::to_string(count) + " pixels differ" + first;
}
