#include "platform/sdl/SdlTextures.h"

#include "platform/common/ArtDensity.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/SvgPixels.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int kGutter = 1; // edge pixels repeated around each atlas image, so filtering never bleeds

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

/// The image with its border pixels repeated `kGutter` times on every side.
SDL_Surface* withGutter(SDL_Surface* image) {
    int w = image->w, h = image->h;
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, w + 2 * kGutter, h + 2 * kGutter, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_NONE);
    auto copy = [&](SDL_Rect from, int x, int y, int width, int height) {
        SDL_Rect to{x, y, width, height};
        SDL_BlitScaled(image, &from, out, &to);
    };
    copy({0, 0, w, h}, kGutter, kGutter, w, h);
    copy({0, 0, w, 1}, kGutter, 0, w, kGutter);               // top row
    copy({0, h - 1, w, 1}, kGutter, h + kGutter, w, kGutter); // bottom row
    copy({0, 0, 1, h}, 0, kGutter, kGutter, h);               // left column
    copy({w - 1, 0, 1, h}, w + kGutter, kGutter, kGutter, h); // right column
    copy({0, 0, 1, 1}, 0, 0, kGutter, kGutter);
    copy({w - 1, 0, 1, 1}, w + kGutter, 0, kGutter, kGutter);
    copy({0, h - 1, 1, 1}, 0, h + kGutter, kGutter, kGutter);
    copy({w - 1, h - 1, 1, 1}, w + kGutter, h + kGutter, kGutter, kGutter);
    return out;
}

} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::function<void(const std::string&)> log, ArtCache* disk)
    : renderer_(renderer), log_(std::move(log)), disk_(disk) {
    if (disk_) ahead_ = std::make_unique<ArtAhead>(*disk_);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // No atlas for the CPU renderer (a page is plain memory, and copies cost the same from any texture);
    // GPUs take 2048 everywhere.
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    pageSize_ = software_ ? 0 : 2048;
    if (info.max_texture_width > 0) pageSize_ = std::min(pageSize_, info.max_texture_width);
    if (info.max_texture_height > 0) pageSize_ = std::min(pageSize_, info.max_texture_height);
}

TextureCache::~TextureCache() {
    clear();
}

void TextureCache::setDensity(float density) {
    density_ = density;
    if (loadedDensity_ > 0.0f && artNeedsRasterising(loadedDensity_, density)) clear();
}

void TextureCache::clear() {
    rasteriser_.cancel();
    for (auto& [image, entry] : entries_)
        if (!entry.inAtlas && entry.loaded.texture) SDL_DestroyTexture(entry.loaded.texture);
    entries_.clear();
    clearAtlas();
    loadedDensity_ = 0.0f;
}

void TextureCache::clearAtlas() {
    for (Page& page : pages_)
        SDL_DestroyTexture(page.texture);
    pages_.clear();
}

TextureCache::Loaded TextureCache::texture(const Image& image) {
    auto found = entries_.find(&image);
    if (found != entries_.end() && found->second.file == image.file) {
        found->second.lastUsed = frame_;
        return found->second.loaded;
    }
    if (found != entries_.end() && !found->second.inAtlas && found->second.loaded.texture)
        SDL_DestroyTexture(found->second.loaded.texture);
    Entry& entry = entries_[&image];
    entry = Entry{image.file, {}, false, frame_};

    ArtRasteriser::Pixels pixels;
    if (!rasteriser_.take(image, pixels)) pixels = rasteriseAt(image, density_, disk_);
    return upload(entry, image, pixels);
}

TextureCache::Loaded TextureCache::upload(Entry& entry, const Image& image, const ArtRasteriser::Pixels& raster) {
    SDL_Surface* pixels = raster.surface;
    if (!pixels) {
        if (log_ && !raster.error.empty()) log_("cannot draw " + image.file + ": " + raster.error);
        return {};
    }
    if (loadedDensity_ <= 0.0f) loadedDensity_ = density_;
    bool small = pixels->w + 2 * kGutter <= pageSize_ / 2 && pixels->h + 2 * kGutter <= pageSize_ / 2;
    if (small && placeInAtlas(pixels, entry.loaded)) {
        entry.inAtlas = true;
    } else if (SDL_Texture* own = ownTexture(pixels)) {
        SDL_SetTextureBlendMode(own, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(own, SDL_ScaleModeLinear);
        entry.loaded = Loaded{own, {0, 0, pixels->w, pixels->h}, pixels->w, pixels->h};
    } else if (log_) {
        log_("cannot draw " + image.file + ": " + SDL_GetError());
    }
    SDL_FreeSurface(pixels);
    entry.loaded.picture = ++pictures_;
    return entry.loaded;
}

SDL_Texture* TextureCache::ownTexture(SDL_Surface* pixels) {
    if (!software_) return SDL_CreateTextureFromSurface(renderer_, pixels);
    // Streaming, so that the software renderer's turned copies can read the pixels (SDL keeps the
    // same one copy of them either way).
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pixels->w, pixels->h);
    if (texture && SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

ArtRasteriser::Pixels TextureCache::rasteriseAt(const Image& image, float density, ArtCache* disk) {
    if (endsWith(image.file, ".svg")) {
        const int width = artPixels(image.width, density), height = artPixels(image.height, density);
        if (SDL_Surface* pixels = svgPixels(image.file, width, height, disk)) return {pixels, {}};
    }
    std::string missing;
    const ImageLibrary* library = ImageLibrary::get(missing);
    if (!library) return {nullptr, missing};
    SDL_Surface* loaded = library->load(image.file.c_str());
    if (!loaded) return {nullptr, SDL_GetError()};
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return {pixels, {}};
}

bool TextureCache::placeInAtlas(SDL_Surface* pixels, Loaded& loaded) {
    int w = pixels->w + 2 * kGutter, h = pixels->h + 2 * kGutter;
    Page* page = nullptr;
    for (Page& candidate : pages_) {
        if (candidate.cursor + w > pageSize_) { // next shelf
            candidate.shelfTop += candidate.shelfHeight;
            candidate.shelfHeight = 0;
            candidate.cursor = 0;
        }
        if (candidate.shelfTop + std::max(candidate.shelfHeight, h) <= pageSize_) {
            page = &candidate;
            break;
        }
    }
    if (!page) {
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_);
        if (!texture) return false;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        pages_.push_back(Page{texture, 0, 0, 0});
        page = &pages_.back();
    }
    SDL_Surface* padded = withGutter(pixels);
    if (!padded) return false;
    SDL_Rect slot{page->cursor, page->shelfTop, w, h};
    bool uploaded = SDL_UpdateTexture(page->texture, &slot, padded->pixels, padded->pitch) == 0;
    SDL_FreeSurface(padded);
    if (!uploaded) return false;
    page->cursor += w;
    page->shelfHeight = std::max(page->shelfHeight, h);
    loaded = Loaded{
        page->texture, {slot.x + kGutter, slot.y + kGutter, pixels->w, pixels->h}, pageSize_, pageSize_};
    return true;
}

void TextureCache::prepare(const std::vector<const Image*>& images,
                           const std::vector<const Image*>& drawnFirst,
                           const std::vector<const Image*>& listedFirst) {
    if (ahead_) ahead_->pause(); // the new scene's own art first
    std::unordered_set<const Image*> wanted(images.begin(), images.end());
    bool atlasHasUnwanted = false;
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        if (wanted.count(it->first) || entry.inAtlas) {
            atlasHasUnwanted = atlasHasUnwanted || !wanted.count(it->first);
            ++it;
            continue;
        }
        if (entry.loaded.texture) SDL_DestroyTexture(entry.loaded.texture);
        it = entries_.erase(it);
    }
    // Atlas pages are dropped whole, as in releaseUnused; the scene's own images load again below.
    if (atlasHasUnwanted) {
        for (auto it = entries_.begin(); it != entries_.end();)
            it = it->second.inAtlas ? entries_.erase(it) : std::next(it);
        clearAtlas();
    }
    // The first frame waits only for the art it shows, rasterised on several threads at once; the rest
    // follows in the background, the faded-out ones (which fade in next) first, each group in the
    // scene's order.
    std::unordered_set<const Image*> first(drawnFirst.begin(), drawnFirst.end());
    std::unordered_set<const Image*> listed(listedFirst.begin(), listedFirst.end());
    std::vector<const Image*> shownFirst, soon, later;
    for (const Image* image : images) {
        auto found = entries_.find(image);
        if (found != entries_.end() && found->second.file == image->file) { // kept from before
            found->second.lastUsed = frame_;
            continue;
        }
        (first.count(image) ? shownFirst : listed.count(image) ? soon : later).push_back(image);
    }
    std::vector<const Image*> order = shownFirst;
    order.insert(order.end(), soon.begin(), soon.end());
    order.insert(order.end(), later.begin(), later.end());
    const float density = density_;
    ArtCache* disk = disk_;
    rasteriser_.start(order, [density, disk](const Image& image) { return rasteriseAt(image, density, disk); });
    trimDue_ = !order.empty();
    shownFirst_ = std::move(shownFirst);
}

void TextureCache::takeFirst() {
    // Those not begun yet are rasterised here, beside the workers.
    for (const Image* image : shownFirst_) texture(*image);
    shownFirst_.clear();
}

bool TextureCache::takeRasterised() {
    bool any = false;
    const Image* image = nullptr;
    ArtRasteriser::Pixels pixels;
    while (rasteriser_.takeFinished(image, pixels)) {
        auto found = entries_.find(image);
        if (found != entries_.end() && found->second.file == image->file) { // shown meanwhile
            if (pixels.surface) SDL_FreeSurface(pixels.surface);
            continue;
        }
        Entry& entry = entries_[image];
        entry = Entry{image->file, {}, false, frame_};
        upload(entry, *image, pixels);
        any = true;
    }
    if (trimDue_ && !rasteriser_.busy()) {
        rasteriser_.cancel(); // nothing left: the finished workers go, with their stacks
        trimDue_ = false;
#ifdef __GLIBC__
        // The workers' pixels were made in malloc arenas of their own and freed here once copied into
        // textures: give those pages back now that the scene's art is all in.
        malloc_trim(0);
#endif
    }
    if (ahead_ && !rasteriser_.busy()) ahead_->resume();
    return any;
}

void TextureCache::rasteriseAhead(const std::vector<const Image*>& images) {
    if (!ahead_) return;
    std::vector<ArtAhead::Picture> pictures;
    std::unordered_set<std::string> planned;
    for (const Image* image : images) {
        if (!endsWith(image->file, ".svg")) continue;
        ArtAhead::Picture picture{image->file, artPixels(image->width, density_), artPixels(image->height, density_)};
        if (planned.insert(picture.file + " " + std::to_string(picture.width) + "x" + std::to_string(picture.height)).second)
            pictures.push_back(std::move(picture));
    }
    ahead_->plan(std::move(pictures));
}

bool TextureCache::onDisk(const Entry& entry, long long leastPixels) const {
    const long long pixels = static_cast<long long>(entry.loaded.area.w) * entry.loaded.area.h;
    return disk_ && !entry.inAtlas && entry.loaded.texture && pixels >= leastPixels && endsWith(entry.file, ".svg");
}

bool TextureCache::releaseLarge(long long leastPixels) {
    // Without art kept on disk a picture would have to be rasterised again: keep it then. While art is
    // still on its way, wait for it.
    if (!disk_) return true;
    if (rasteriser_.busy()) return false;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!onDisk(it->second, leastPixels)) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.loaded.texture);
        it = entries_.erase(it);
    }
    return true;
}

void TextureCache::releaseUndrawn(long long leastPixels, unsigned unusedFrames) {
    if (!disk_ || rasteriser_.busy()) return;
    // Under kept layers that stand for half a second (the wheel turning over its backdrop) a picture is
    // needed again only when they are drawn anew; layers drawn anew more often (a board whose tiles
    // slide) keep theirs. Reading one back takes a few milliseconds.
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!onDisk(it->second, leastPixels) || frame_ - it->second.lastUsed < unusedFrames) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.loaded.texture);
        it = entries_.erase(it);
    }
}

void TextureCache::releaseUnused() {
    bool atlasHasUnused = false;
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        if (entry.lastUsed != frame_ && !entry.inAtlas) {
            if (entry.loaded.texture) SDL_DestroyTexture(entry.loaded.texture);
            it = entries_.erase(it);
            continue;
        }
        if (entry.lastUsed != frame_) atlasHasUnused = true;
        ++it;
    }
    // Atlas space is not reused piecemeal: drop the pages whole; what is still drawn loads again.
    if (atlasHasUnused) {
        for (auto it = entries_.begin(); it != entries_.end();)
            it = it->second.inAtlas ? entries_.erase(it) : std::next(it);
        clearAtlas();
    }
}
