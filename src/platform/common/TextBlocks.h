// How texts become blocks of pixels, the same in every backend: a text is rendered at the pixel size it
// shows at, on a ladder of sizes (exact up to 16, then in steps of 6 %, rendered at most that much
// larger and drawn scaled down), so a growing label does not render every frame; rendered blocks are
// cached by what they show, and a block not drawn for a while is let go.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

/// The font size (pixels per em) a line of `linePixels` is rendered at, for a font whose line is
/// `lineSkipPerSize` of its size.
int textSizeFor(float linePixels, float lineSkipPerSize);
/// The size `text` renders at when it is `fontPixels` large and shown at `screenScale` window pixels per
/// text pixel; 0 when nothing would show (no text, a line under a pixel, a size that is no size).
int textRenderSize(const std::string& text, float fontPixels, float screenScale, float lineSkipPerSize);
/// The wrap width in rendered pixels (0: no wrap) of a text wrapped at `wrapWidth` text pixels.
float textWrapPixels(float wrapWidth, float renderScale);
/// The rim's stroke in rendered pixels: at the rendered size, so it stays as crisp as the glyphs at any
/// density, and at least one pixel, so a thin rim on a small text still shows; 0 without a rim.
int textRimOutline(float rimPixels, float renderScale);
/// The cache key of a block: the text and everything that changes its pixels.
std::string textBlockKey(const std::string& text, int size, bool bold, float wrapPixels, float alignment,
                         int outline = 0);

/// Rendered blocks by key. `release` frees what a block holds (its textures) when it goes.
template <typename Block>
class TextBlockCache {
  public:
    static constexpr unsigned kKeepFrames = 180; ///< a block not drawn for this many frames goes
    static constexpr std::size_t kMaxBlocks = 400;

    explicit TextBlockCache(std::function<void(Block&)> release) : release_(std::move(release)) {}
    ~TextBlockCache() { clear(); }
    TextBlockCache(const TextBlockCache&) = delete;
    TextBlockCache& operator=(const TextBlockCache&) = delete;

    /// The block of `key`, rendered by `make` when it is not cached; drawn in this frame.
    template <typename Make>
    Block& get(const std::string& key, Make&& make) {
        auto found = slots_.find(key);
        if (found == slots_.end()) {
            if (slots_.size() >= kMaxBlocks) endFrame();
            found = slots_.emplace(key, Slot{make(), frame_}).first;
        }
        found->second.lastUsed = frame_;
        return found->second.block;
    }
    void beginFrame() { ++frame_; }
    /// Frees the blocks not drawn for a while (a ticking timer leaves one per second behind); a full
    /// cache also lets go of blocks of earlier frames until there is room for one more.
    void endFrame() {
        for (auto it = slots_.begin(); it != slots_.end();) {
            bool stale = frame_ - it->second.lastUsed > kKeepFrames || slots_.size() >= kMaxBlocks;
            if (stale && it->second.lastUsed != frame_) {
                it = drop(it);
            } else {
                ++it;
            }
        }
    }
    /// Frees every block this frame did not draw.
    void releaseUnused() {
        for (auto it = slots_.begin(); it != slots_.end();)
            it = it->second.lastUsed != frame_ ? drop(it) : std::next(it);
    }
    void clear() {
        for (auto& [key, slot] : slots_)
            release_(slot.block);
        slots_.clear();
    }
    std::size_t size() const { return slots_.size(); }

  private:
    struct Slot {
        Block block;
        unsigned lastUsed = 0;
    };
    using Iterator = typename std::unordered_map<std::string, Slot>::iterator;
    Iterator drop(Iterator it) {
        release_(it->second.block);
        return slots_.erase(it);
    }

    std::function<void(Block&)> release_;
    std::unordered_map<std::string, Slot> slots_;
    unsigned frame_ = 0;
};
