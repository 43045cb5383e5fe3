#include "platform/sdl/FrameDrawer.h"

#include "platform/common/DrawPlacement.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/SdlTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::size_t kMostChangedAreas = 8;

/// Drawing a kept texture costs about one opaque copy of the window, redrawing items their blended area
/// plus a fixed overhead each (FrameDrawer::cost). Keep items only when that saves at least a fifth of a
/// window's worth.
constexpr float kCachePaysAt = 1.2f; // windows' worth of pixels

std::size_t itemCount(const DrawList& list) {
    return list.world.size() + list.screen.size();
}

const DrawItem& itemAt(const DrawList& list, std::size_t index) {
    return index < list.world.size() ? list.world[index] : list.screen[index - list.world.size()];
}

SDL_Rect toRect(const PixelBox& box) {
    return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

} // namespace

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& texts)
    : renderer_(renderer), textures_(textures), texts_(texts), stretched_(renderer), turned_(renderer, stretched_) {
    // Keeping layers pays where drawing is done by the CPU pixel by pixel. With Mesa's software GL, once a
    // target texture had been drawn into, every later frame took two to three times as long, and a real
    // GPU draws the whole list faster than the bookkeeping: GL renderers draw everything every time.
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    caching_ = software_;
}

FrameDrawer::~FrameDrawer() {
    if (cache_) SDL_DestroyTexture(cache_);
}

void FrameDrawer::setLayerCaching(bool on) {
    caching_ = on;
    if (!on) dropCache();
}

void FrameDrawer::dropCache() {
    // The texture itself is kept for the next layers until the window's size changes.
    cachedHashes_.clear();
    cachedCount_ = 0;
}

void FrameDrawer::releaseKeptLayers() {
    dropCache();
    if (cache_) SDL_DestroyTexture(cache_);
    cache_ = nullptr;
}

void FrameDrawer::releaseKept() {
    releaseKeptLayers();
    turned_.endFrame(false);
    stretched_.endFrame(false);
}

void FrameDrawer::fitCacheTexture(int width, int height) {
    if (!cache_) return;
    int w = 0, h = 0;
    SDL_QueryTexture(cache_, nullptr, nullptr, &w, &h);
    if (w == width && h == height) return;
    SDL_DestroyTexture(cache_);
    cache_ = nullptr;
}

void FrameDrawer::prepareTexts(const DrawList& list, int outputWidth, int outputHeight) {
    const Frame frame = placeFrame(list, outputWidth, outputHeight);
    if (frame.box.scale <= 0.0f) return;
    texts_.beginFrame();
    for (std::size_t i = 0; i < itemCount(list); ++i) {
        const DrawItem& item = itemAt(list, i);
        if (item.kind != DrawItem::Kind::Text) continue;
        const PixelMapping& map = i < list.world.size() ? frame.world : frame.canvas;
        texts_.block(item.text, item.fontPixels, item.wrapWidth, item.alignment, item.bold,
                     textScreenScale(item, map), item.rimPixels);
    }
}

void FrameDrawer::draw(const DrawList& list, int outputWidth, int outputHeight, bool keepsLastFrame) {
    const Frame frame = placeFrame(list, outputWidth, outputHeight);
    textures_.setDensity(frame.box.scale);
    textures_.beginFrame();
    texts_.beginFrame();

    // What the kept texture depends on besides the items: the window's size and the camera.
    FrameKey key{outputWidth, outputHeight, list.cameraCentre, {list.cameraHalfWidth, list.cameraHalfHeight}};
    const bool sameFrame = key == frameKey_;
    if (!sameFrame) {
        dropCache();
        fitCacheTexture(outputWidth, outputHeight);
        previous_.clear();
        previousStable_ = 0;
        frameKey_ = key;
    }
    placeClip(frame);

    std::size_t count = itemCount(list);
    hashes_.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        hashes_[i] = hashDrawItem(itemAt(list, i));
    // The kept items keep the pixels they recorded when they were drawn into the kept layers.
    shownBefore_ = shown_;
    shown_.resize(count);
    std::size_t stable = 0;
    while (stable < count && stable < previous_.size() && hashes_[stable] == previous_[stable])
        ++stable;
    turnedShown_ = stretchedShown_ = false;
    const PixelBox window{0, 0, outputWidth, outputHeight};
    if (keepsLastFrame && software_ && sameFrame && drawChanged(list, frame, window)) {
        endFrame(stable);
        return;
    }
    // Items that have not changed over the last three frames are the candidates to keep.
    std::size_t settled = std::min(stable, previousStable_);

    if (cachedCount_ > 0 &&
        (cachedCount_ > count || !std::equal(cachedHashes_.begin(), cachedHashes_.end(), hashes_.begin())))
        dropCache();

    if (caching_ && settled > cachedCount_) {
        float saved = 0.0f;
        for (std::size_t i = cachedCount_; i < settled; ++i) {
            const DrawItem& item = itemAt(list, i);
            saved += cost(item, i < list.world.size() ? frame.world : frame.canvas);
        }
        float windowPixels = static_cast<float>(outputWidth) * static_cast<float>(outputHeight);
        if (cachedCount_ > 0 || saved > kCachePaysAt * windowPixels)
            buildCache(list, frame, settled, outputWidth, outputHeight);
    }

    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (cachedCount_ > 0) {
        SDL_RenderCopy(renderer_, cache_, nullptr, nullptr);
    } else {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    drawRange(list, frame, cachedCount_, count);
    SDL_RenderSetClipRect(renderer_, nullptr);
    changed_ = sameFrame ? ::changedAreas(shownBefore_, shown_, window, kMostChangedAreas)
                         : std::vector<PixelBox>{window};
    endFrame(stable);
}

void FrameDrawer::endFrame(std::size_t stable) {
    // Copies that went only into the kept layers are not needed while those stand.
    turned_.endFrame(turnedShown_);
    stretched_.endFrame(turnedShown_ || stretchedShown_);
    previous_.swap(hashes_);
    previousStable_ = stable;
    texts_.endFrame();
}

void FrameDrawer::placeClip(const Frame& frame) {
    // Nothing spills into the bars: the world may reach past the design frame.
    SDL_Rect clip{static_cast<int>(std::lround(frame.box.x)), static_cast<int>(std::lround(frame.box.y)),
                  static_cast<int>(std::lround(frame.box.width)),
                  static_cast<int>(std::lround(frame.box.height))};
    output_ = SDL_Rect{0, 0, 0, 0};
    SDL_GetRendererOutputSize(renderer_, &output_.w, &output_.h);
    if (!SDL_IntersectRect(&clip, &output_, &clip_)) clip_ = SDL_Rect{0, 0, 0, 0};
    drawClip_ = clip_;
}

bool FrameDrawer::drawChanged(const DrawList& list, const Frame& frame, const PixelBox& window) {
    for (std::size_t i = 0; i < shown_.size(); ++i)
        shown_[i] = ShownItem{hashes_[i], itemBox(itemAt(list, i), i < list.world.size() ? frame.world : frame.canvas)};
    changed_ = ::changedAreas(shownBefore_, shown_, window, kMostChangedAreas);
    if (changed_.size() == 1 && changed_[0] == window) return false; // the kept layers may pay then
    // The window keeps the rest of the last frame: no kept layers are needed under what changed.
    releaseKeptLayers();
    SDL_SetRenderTarget(renderer_, nullptr);
    drawsChangedOnly_ = true;
    changedOnlyFailed_ = false;
    for (const PixelBox& area : changed_) {
        // Drawn as a whole frame is: black where the frame does not reach, then every item over it.
        const SDL_Rect rect = toRect(area);
        SDL_RenderSetClipRect(renderer_, &rect);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &rect);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        if (!SDL_IntersectRect(&rect, &clip_, &drawClip_)) continue;
        SDL_RenderSetClipRect(renderer_, &drawClip_);
        const PixelBox inside{drawClip_.x, drawClip_.y, drawClip_.x + drawClip_.w, drawClip_.y + drawClip_.h};
        for (std::size_t i = 0; i < shown_.size() && !changedOnlyFailed_; ++i) {
            const PixelBox part = within(shown_[i].box, inside);
            if (part.empty()) continue;
            itemWithinClip_ = part == shown_[i].box;
            drawItem(itemAt(list, i), i < list.world.size() ? frame.world : frame.canvas);
        }
    }
    drawsChangedOnly_ = false;
    drawClip_ = clip_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    return !changedOnlyFailed_; // else drawn again whole
}

bool FrameDrawer::buildCache(const DrawList& list, const Frame& frame, std::size_t upTo, int width,
                             int height) {
    std::size_t from = cachedCount_;
    if (!cache_) {
        from = 0;
        // In the window's own format, so showing it is a plain copy.
        Uint32 format = SDL_PIXELFORMAT_ARGB8888;
        if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) format = SDL_GetWindowPixelFormat(window);
        if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
        cache_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!cache_)
            cache_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                                       height);
        if (!cache_) {
            caching_ = false; // this renderer has no render targets: draw everything every time
            return false;
        }
        SDL_SetTextureBlendMode(cache_, SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(renderer_, cache_) != 0) {
        dropCache();
        caching_ = false;
        return false;
    }
    if (from == 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    intoKept_ = true;
    drawRange(list, frame, from, upTo);
    intoKept_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    cachedHashes_.assign(hashes_.begin(), hashes_.begin() + static_cast<std::ptrdiff_t>(upTo));
    cachedCount_ = upTo;
    return true;
}

void FrameDrawer::drawRange(const DrawList& list, const Frame& frame, std::size_t from, std::size_t to) {
    if (from >= to) return;
    SDL_RenderSetClipRect(renderer_, &clip_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (std::size_t i = from; i < to; ++i) {
        const PixelMapping& map = i < list.world.size() ? frame.world : frame.canvas;
        shown_[i] = ShownItem{hashes_[i], itemBox(itemAt(list, i), map)};
        drawItem(itemAt(list, i), map);
    }
}
