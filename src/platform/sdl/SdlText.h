// Text through SDL_ttf: DejaVu Sans (regular and bold) for Latin, Cyrillic and Greek, with WenQuanYi
// Micro Hei for the glyphs DejaVu lacks (Chinese). A text is laid out and rendered white into one
// texture at the pixel size it shows at on screen (sizes on a fine ladder, so a growing label does not
// render every frame), cached by content, and tinted when drawn. A rimmed text has a second block of the
// same glyphs stroked with TTF's outline, drawn tinted underneath the fill.
#pragma once

#include "platform/common/TextBlocks.h"
#include "platform/common/TextFitting.h"

#include <functional>
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;
struct FontLibrary;

/// The font files the game draws with, under the assets' fonts folder.
struct FontFiles {
    static constexpr const char* kRegular = "DejaVuSans.ttf";
    static constexpr const char* kBold = "DejaVuSans-Bold.ttf";
    static constexpr const char* kFallback = "wqy-microhei.ttc";
};

class TextRenderer {
  public:
    /// `renderer` makes the texts' textures; it may come later (setRenderer), after the fonts opened.
    TextRenderer(SDL_Renderer* renderer, std::function<void(const std::string&)> log);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// Whether every font file is in `folder`; false with `error` naming the one that is missing.
    static bool fontsPresent(const std::string& folder, std::string& error);
    /// Checks and opens the fonts in `folder`; false with `error` naming the font that is missing.
    bool open(const std::string& folder, std::string& error);
    /// The renderer the texts' textures are made for, when it came after the fonts.
    void setRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

    /// A rendered text block; its size is in the text's own pixels (the item's fontPixels per line).
    struct Block {
        SDL_Texture* texture = nullptr; ///< nullptr: nothing to draw
        float width = 0.0f;
        float height = 0.0f;
        int pixelWidth = 0; ///< the texture's own size
        int pixelHeight = 0;
        /// The stroked glyphs to draw under the fill (nullptr: no rim). They reach `rimPad` text pixels
        /// past the fill block on every side.
        SDL_Texture* rim = nullptr;
        float rimPad = 0.0f;
        int rimPixelWidth = 0;
        int rimPixelHeight = 0;
    };
    /// The block for a text shown at `screenScale` window pixels per text pixel, with a rim of
    /// `rimPixels` text pixels (0: none).
    Block block(const std::string& text, float fontPixels, float wrapWidth, float alignment, bool bold,
                float screenScale, float rimPixels = 0.0f);

    /// `request` fitted by the common rule, measured in the fonts at one reference size.
    FittedText fit(const TextFitRequest& request);

    void beginFrame() { blocks_.beginFrame(); }
    /// Frees blocks not drawn for a while (a ticking timer leaves one per second behind).
    void endFrame() { blocks_.endFrame(); }
    /// Frees every block the last drawn frame did not use.
    void releaseUnused() { blocks_.releaseUnused(); }
    void clear() { blocks_.clear(); }

  private:
    enum class Face { Regular, Bold, Fallback, FallbackBold };
    struct Entry {
        SDL_Texture* texture = nullptr;
        int pixelWidth = 0;
        int pixelHeight = 0;
        int lineSkip = 1;
    };
    /// One open font file. The library sizes and strokes a face in place, so one object serves every
    /// size and stroke: a face and its tables are held once, not once per size (each is a FreeType face
    /// with HarfBuzz tables and a glyph cache, 80 KiB and more). A change of size or stroke empties the
    /// glyph cache; texts render when a screen loads, not frame by frame, so that costs no more than
    /// opening a font per size did.
    struct OpenFont {
        TTF_Font* font = nullptr;
        int size = 0;
        int outline = 0;
    };
    /// The font of `face`, opened on first use and set to `size` and `outline`, until the next call for
    /// the same face.
    TTF_Font* font(Face face, int size, int outline = 0);
    /// Lays the text out and renders it white; with `outline` > 0, the glyphs stroked that many pixels
    /// wide, on a canvas grown by `outline` on every side.
    Entry render(const std::string& text, float wrapPixels, float alignment, bool bold, int size,
                 int outline);

    SDL_Renderer* renderer_;
    std::function<void(const std::string&)> log_;
    const FontLibrary* ttf_ = nullptr; ///< set by open
    std::string folder_;
    float lineSkipPerPoint_ = 1.164f; ///< DejaVu's line height per point size, measured at open
    std::map<Face, OpenFont> fonts_;
    TextBlockCache<Entry> blocks_;
    TextFitCache fits_;
};
