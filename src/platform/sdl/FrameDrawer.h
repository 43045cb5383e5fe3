// Draws a frame's draw list into the window: black bars around the letterboxed design frame, the world
// items through the camera's view, then the UI canvas over them. Where the window still holds the last
// frame (SDL's software renderer draws into the window's own surface), only the areas where the items
// changed are drawn again. Otherwise items unchanged at the bottom of the list for a few frames (a
// backdrop, a board at rest) are kept in a frame-sized texture when redrawing them would cost more than
// copying it, and only what lies above them is drawn again.
#pragma once

#include "engine/drawing/DrawList.h"
#include "platform/common/ChangedAreas.h"
#include "platform/common/DrawPlacement.h"
#include "platform/common/Letterbox.h"
#include "platform/sdl/SdlTextures.h"
#include "platform/sdl/TurnedCopy.h"

#include <SDL_pixels.h>

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
class TextRenderer;

class FrameDrawer {
  public:
    FrameDrawer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& texts);
    ~FrameDrawer();
    FrameDrawer(const FrameDrawer&) = delete;
    FrameDrawer& operator=(const FrameDrawer&) = delete;

    /// Draws `list` into the renderer's window of `outputWidth` x `outputHeight` pixels (not presented).
    /// `keepsLastFrame`: the render target still holds the last frame this drawer drew, so only what
    /// changed since needs drawing (with the software renderer; any other draws the whole frame).
    void draw(const DrawList& list, int outputWidth, int outputHeight, bool keepsLastFrame = false);
    /// Keeping unchanged bottom layers in a texture (on by default with SDL's software renderer only).
    void setLayerCaching(bool on);
    /// Forgets the kept layers (textures lost, art reloaded).
    void dropCache();
    /// Gives back the memory of the kept layers and copies while nothing is drawn for a while: a frame
    /// at rest needs none of it, and the next frames build it again.
    void releaseKept();
    /// How many of the last list's bottom items the kept layers hold.
    std::size_t keptItems() const { return cachedCount_; }
    /// Where the last frame drawn may differ from the one before it (the whole window when the window's
    /// size or the camera changed); none when it shows the same pixels.
    const std::vector<PixelBox>& changedAreas() const { return changed_; }
    /// Renders every text of `list` (faded out ones too, which fade in later) ahead of its first draw.
    void prepareTexts(const DrawList& list, int outputWidth, int outputHeight);

  private:
    using Frame = FramePlacement;
    void drawItem(const DrawItem& item, const PixelMapping& map);
    void drawQuad(const DrawItem& item, const PixelMapping& map);
    void drawText(const DrawItem& item, const PixelMapping& map);
    /// One rendered text texture over the parallelogram `corners`.
    void drawBlock(SDL_Texture* texture, int pixelWidth, int pixelHeight, const Quad& corners, SDL_Color color);
    /// A turned rectangle through the software renderer's smooth rotated copy; false if it is no rectangle.
    bool drawTurned(const Quad& corners, const TextureCache::Loaded& texture, const TextureArea& area,
                    SDL_Color color);
    /// Draws an unturned quad as a plain copy; false if it is turned (triangles needed).
    bool drawUpright(const Quad& corners, const TextureCache::Loaded& texture, const TextureArea& area,
                     SDL_Color color);
    /// An unturned picture drawn at another size than its own through a kept stretched copy, where that
    /// gives SDL's pixels; false if SDL is to stretch it.
    bool drawStretched(const TextureCache::Loaded& texture, const SDL_Rect& source, const SDL_FRect& target,
                       SDL_Color color);
    void drawRange(const DrawList& list, const Frame& frame, std::size_t from, std::size_t to);
    /// Draws only the areas where this frame's items differ from the last's; false (and changedAreas()
    /// set) if the whole frame is to be drawn instead: most of it changed, or an item cannot be drawn
    /// within another clip with the same pixels.
    bool drawChanged(const DrawList& list, const Frame& frame, const PixelBox& window);
    /// The clip of the design frame within the window, for the items to come.
    void placeClip(const Frame& frame);
    /// The pixels an item can touch (none if it is transparent).
    PixelBox itemBox(const DrawItem& item, const PixelMapping& map);
    void endFrame(std::size_t stable);
    void releaseKeptLayers();
    float cost(const DrawItem& item, const PixelMapping& map) const;
    bool buildCache(const DrawList& list, const Frame& frame, std::size_t upTo, int width, int height);
    /// Lets go of the kept texture if it no longer matches the window's size.
    void fitCacheTexture(int width, int height);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextRenderer& texts_;
    bool caching_ = true;
    bool software_ = false; ///< SDL's software renderer: turned sprites are filtered smoothly
    StretchedCopies stretched_; ///< the software renderer's pictures drawn at another size than their own
    TurnedCopies turned_;       ///< the software renderer's turned sprites
    SDL_Rect output_{};     ///< the render target's size, at the top left
    SDL_Rect clip_{};       ///< the design frame's clip rectangle (within output_)
    SDL_Rect drawClip_{};   ///< the clip the items are drawn with: clip_, or a changed area within it
    bool turnedShown_ = false;   ///< a turned sprite was drawn straight into the window this frame
    bool stretchedShown_ = false; ///< so was a stretched picture
    bool intoKept_ = false;    ///< the items being drawn go into the kept layers
    bool drawsChangedOnly_ = false;  ///< the items being drawn go only into the changed areas
    bool changedOnlyFailed_ = false; ///< one of them cannot: the frame is drawn whole
    bool itemWithinClip_ = false;    ///< the item being drawn lies wholly within the changed area

    std::vector<ShownItem> shown_;       ///< this frame's items and their pixels (the kept ones from when kept)
    std::vector<ShownItem> shownBefore_; ///< the last frame's
    std::vector<PixelBox> changed_;

    std::vector<std::uint64_t> hashes_;   ///< this frame's items, world then screen
    std::vector<std::uint64_t> previous_; ///< the last frame's
    std::size_t previousStable_ = 0;      ///< how much of the last frame matched the one before
    SDL_Texture* cache_ = nullptr;
    std::vector<std::uint64_t> cachedHashes_; ///< the items drawn into `cache_`
    std::size_t cachedCount_ = 0;
    struct FrameKey {
        int width = 0, height = 0;
        Vec2 centre{0.0f}, halfSize{0.0f};
        bool operator==(const FrameKey&) const = default;
    };
    FrameKey frameKey_; ///< output size and camera the cache was drawn for
};
