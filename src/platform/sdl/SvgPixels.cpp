#include "platform/sdl/SvgPixels.h"

#include "engine/RegularFile.h"
#include "platform/common/ArtCache.h"
#include "platform/sdl/ImageLibrary.h"

#include <SDL.h>

namespace {

std::string versionText(const SDL_version& version) {
    return std::to_string(version.major) + "." + std::to_string(version.minor) + "." + std::to_string(version.patch);
}

/// `source` rasterised at `width` x `height`, in ARGB8888; null when it cannot be.
SDL_Surface* rasterise(SDL_RWops* source, int width, int height) {
    if (!source) return nullptr;
    std::string missing;
    const ImageLibrary* image = ImageLibrary::get(missing);
    if (!image) {
        SDL_RWclose(source);
        SDL_SetError("%s", missing.c_str());
        return nullptr;
    }
    SDL_Surface* loaded = image->loadSizedSvg(source, width, height);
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
        return "SDL_image " + ImageLibrary::builtVersion() + ", SDL " + versionText(sdl) + ", ARGB8888";
    }();
    return name;
}

void keepSvgPixels(const std::string& file, int width, int height, ArtCache& cache) {
    if (ImageLibrary::ifLoaded() && !ImageLibrary::matchesBuild()) return; // nothing is kept then
    std::string reason;
    const std::optional<std::string> bytes = readRegularFile(file, reason);
    if (!bytes || cache.has(ArtCache::keyFor(*bytes, width, height, svgRasteriserName()))) return;
    SDL_FreeSurface(svgPixels(file, width, height, &cache));
}

SDL_Surface* svgPixels(const std::string& file, int width, int height, ArtCache* cache) {
    // Pixels kept by the SDL_image the game was built against are the ones to reuse; once another one
    // is found loaded (the system's was upgraded), the kept art is neither used nor added to.
    if (ImageLibrary::ifLoaded() && !ImageLibrary::matchesBuild()) cache = nullptr;
    std::string reason;
    std::optional<std::string> bytes = cache ? readRegularFile(file, reason) : std::nullopt;
    // Without a cache, or a file too large to be read whole for its key: straight from the file.
    if (!bytes) return rasterise(SDL_RWFromFile(file.c_str(), "rb"), width, height);

    const std::string key = ArtCache::keyFor(*bytes, width, height, svgRasteriserName());
    SDL_Surface* kept = nullptr;
    // SDL_image keeps the art's shape: one side is the one asked for (or a pixel more, rounding up), the
    // other at most that; pixels of any other size were not made for this ask.
    const auto room = [&](int w, int h) -> void* {
        const bool fits = w <= width + 1 && h <= height + 1 && (w >= width || h >= height);
        if (!fits) return nullptr;
        if (kept && (kept->w != w || kept->h != h)) { // a file before this one was refused after its room
            SDL_FreeSurface(kept);
            kept = nullptr;
        }
        if (!kept) kept = emptyPixels(w, h);
        return kept ? kept->pixels : nullptr;
    };
    if (cache->find(key, room)) return kept;
    if (kept) SDL_FreeSurface(kept);

    SDL_Surface* pixels = rasterise(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), width, height);
    if (pixels && pixels->pitch == pixels->w * 4 && ImageLibrary::matchesBuild())
        cache->keep(key, pixels->w, pixels->h, pixels->pixels);
    return pixels;
}
