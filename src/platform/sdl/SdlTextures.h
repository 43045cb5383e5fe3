// The one texture cache of the window: every image drawn becomes texture pixels once. SVG art is
// rasterised at the density the window shows it at (window pixels per design pixel), so it is crisp on
// every screen, and again when that density changes much; PNGs load at their own size. Either way the
// pixels stand for the image's logical size, so sprites cut from it are found by fractions.
// On a GPU, images of sprite size share a few large atlas textures, so a scene of many different sprites
// draws in long runs from one texture (a texture change costs a draw call); big images get a texture
// each. SDL's software renderer gains nothing from an atlas: there every image has a texture of its own
// size, and no page of mostly empty space is kept.
#pragma once

#include "engine/drawing/Image.h"
#include "platform/sdl/ArtAhead.h"
#include "platform/sdl/ArtRasteriser.h"

#include <SDL_rect.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class ArtCache;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

class TextureCache {
  public:
    /// `disk`: where SVG art rasterised in earlier runs is kept (see ArtCache); none if null. It must
    /// outlive the cache.
    TextureCache(SDL_Renderer* renderer, std::function<void(const std::string&)> log, ArtCache* disk = nullptr);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// Window pixels per design pixel that SVG art is rasterised for; a large change reloads the art.
    void setDensity(float density);
    struct Loaded {
        SDL_Texture* texture = nullptr; ///< nullptr: the image cannot be drawn
        SDL_Rect area{0, 0, 0, 0};      ///< the image's pixels within the texture
        int textureWidth = 0;
        int textureHeight = 0;
        unsigned picture = 0; ///< which picture the texture holds: a freed texture's handle may come back
    };
    /// The texture pixels of an image; no texture if it cannot be loaded (said once in the log).
    Loaded texture(const Image& image);
    /// Marks the start of a drawn frame (for releaseUnused).
    void beginFrame() { ++frame_; }
    /// Frees the art that the last drawn frame did not use.
    void releaseUnused();
    /// While nothing is drawn: frees the pictures of at least `leastPixels` pixels whose pixels the art
    /// kept on disk holds; the next frame that draws them reads them back from there. False if it could
    /// not yet (art is still being rasterised), to be asked again.
    bool releaseLarge(long long leastPixels);
    /// While frames are drawn: frees the pictures of at least `leastPixels` pixels whose pixels the art
    /// kept on disk holds and that none of the last `unusedFrames` frames drawn (half a second's worth)
    /// drew: a backdrop held by the drawer's kept layers, a panel faded out.
    void releaseUndrawn(long long leastPixels, unsigned unusedFrames = 30);
    /// Starts making a scene's images ready before they show and lets go of the art of the scenes before
    /// it: `images` are rasterised on worker threads, those the scene's first frame draws (`drawnFirst`)
    /// first, then those in the first frame's list but faded out (`listedFirst`, which fade in next),
    /// then the rest, to be taken with takeFirst, takeRasterised or when they first show.
    void prepare(const std::vector<const Image*>& images, const std::vector<const Image*>& drawnFirst,
                 const std::vector<const Image*>& listedFirst);
    /// Waits for the images the first frame draws (helping the workers), once the window has done what
    /// else it can meanwhile.
    void takeFirst();
    /// Makes textures of the images the workers have finished (and lets the workers go once all are in);
    /// false if there were none.
    bool takeRasterised();
    /// Whether some of the scene's art is still being rasterised or waits to be taken.
    bool hasWaiting() { return rasteriser_.busy(); }
    /// Art of later scenes, rasterised onto disk ahead of them (see ArtAhead) at the density set, once
    /// the scene on screen has its own; nothing without art kept on disk.
    void rasteriseAhead(const std::vector<const Image*>& images);
    void clear();
    std::size_t size() const { return entries_.size(); }
    std::size_t atlasPages() const { return pages_.size(); }

  private:
    struct Entry {
        std::string file;
        Loaded loaded;
        bool inAtlas = false;
        unsigned lastUsed = 0;
    };
    /// Whether the entry's pixels can be read back from the art kept on disk when it is freed.
    bool onDisk(const Entry& entry, long long leastPixels) const;
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfTop = 0; ///< images are packed in rows (shelves) left to right
        int shelfHeight = 0;
        int cursor = 0;
    };
    /// Pixels of `image` at `density` in the textures' format, from `disk` when it holds them (safe on
    /// any thread).
    static ArtRasteriser::Pixels rasteriseAt(const Image& image, float density, ArtCache* disk);
    Loaded upload(Entry& entry, const Image& image, const ArtRasteriser::Pixels& pixels);
    /// A texture of its own for one image's pixels.
    SDL_Texture* ownTexture(SDL_Surface* pixels);
    bool placeInAtlas(SDL_Surface* pixels, Loaded& loaded);
    void clearAtlas();

    SDL_Renderer* renderer_;
    std::function<void(const std::string&)> log_;
    ArtCache* disk_ = nullptr;
    std::unique_ptr<ArtAhead> ahead_; ///< with art kept on disk
    std::unordered_map<const Image*, Entry> entries_;
    std::vector<Page> pages_;
    int pageSize_ = 1024;
    float density_ = 1.0f;
    float loadedDensity_ = 0.0f; ///< the density the art in the cache was rasterised at
    unsigned frame_ = 0;
    unsigned pictures_ = 0; ///< pictures uploaded so far
    bool software_ = false; ///< SDL's software renderer: textures are streaming, so turned copies can read them
    bool trimDue_ = false;     ///< the workers' memory goes back once the scene's art is all in
    std::vector<const Image*> shownFirst_; ///< what the prepared scene's first frame draws, until taken
    ArtRasteriser rasteriser_; ///< last: its workers stop before the rest goes
};
