#include "platform/sdl/SvgPixels.h"

#include "engine/RegularFile.h"
#include "platform/common/ArtCache.h"

#include <SDL.h>
#include <SDL_image.h>

namespace {

std::string versionText(const SDL_version& version) {
    return std::to_string(version.major) + "." + std::to_string(version.minor) + "." + std::to_string(version.patch);
}

/// `source` rasterised at `width` x `height`, in ARGB8888; null when it cannot be.
SDL_Surface* rasterise(SDL_RWops* source, int width, int height) {
    if (!source) return nullptr;
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    if (!loaded) return nullptr;
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return pixels;
}

/// A surface of the rasteriser's own kind (as SDL_ConvertSurfaceFormat makes it) for pixels read back.
SDL_Surface* emptyPixels(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface && surface->pitch != width * 4) { // never so for 32-bit pixels; the cache holds no padding
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

} // namespace

const std::string& svgRasteriserName() {
    static const std::string name = [] {
        SDL_version sdl{};
        SDL_GetVersion(&sdl);
        return "SDL_image " + versionText(*IMG_Linked_Version()) + ", SDL " + versionText(sdl) + ", ARGB8888";
    }();
    return name;
}

SDL_Surface* svgPixels(const std::string& file, int width, int height, ArtCache* cache) {
    std::string reason;
    std::optional<std::string> bytes = cache ? readRegularFile(file, reason) : std::nullopt;
    // Without a cache, or a file too large to be read whole for its key: straight from the file.
    if (!bytes) return rasterise(SDL_RWFromFile(file.c_str(), "rb"), width, height);

    const std::string key = ArtCache::keyFor(*bytes, width, height, svgRasteriserName());
    SDL_Surface* kept = nullptr;
    // SDL_image may make a picture a pixel larger than asked (rounding up), or smaller in one direction
    // (keeping the art's shape); never more than a pixel larger.
    const auto room = [&](int w, int h) -> void* {
        if (w > width + 1 || h > height + 1 || kept) return nullptr;
        kept = emptyPixels(w, h);
        return kept ? kept->pixels : nullptr;
    };
    if (cache->find(key, room)) return kept;
    if (kept) SDL_FreeSurface(kept);

    SDL_Surface* pixels = rasterise(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), width, height);
    if (pixels && pixels->pitch == pixels->w * 4) cache->keep(key, pixels->w, pixels->h, pixels->pixels);
    return pixels;
}
