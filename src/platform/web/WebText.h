// Text through the canvas's own text drawing, in the game's fonts (DejaVu Sans, regular and bold, with
// WenQuanYi Micro Hei for Chinese; the page loads them). A text block is laid out as on the desktop
// (platform/common/TextLayout and TextBlocks: the same line breaks and sizes), drawn once into a canvas at the pixel size it shows
// at (on the same ladder of sizes as the desktop, so a growing label does not draw every frame), made a
// texture and cached by content. Texts are drawn white and tinted when drawn; a text with a rim has a
// second texture, its glyphs stroked as wide as the rim, drawn in the rim's colour under the fill.
#pragma once

#include "engine/drawing/DrawList.h"
#include "platform/common/TextBlocks.h"
#include "platform/common/TextFitting.h"

#include <string>

class WebText {
  public:
    WebText();
    WebText(const WebText&) = delete;
    WebText& operator=(const WebText&) = delete;

    struct Block {
        int texture = -1;   ///< -1: nothing to draw
        float width = 0.0f; ///< the block's size in the text's own pixels (fontPixels per line)
        float height = 0.0f;
        float margin = 0.0f; ///< the textures reach this far past the block on every side (the rim)
        int rimTexture = -1; ///< -1: no rim
    };
    /// The block of a text item shown at `screenScale` canvas pixels per text pixel.
    Block block(const DrawItem& item, float screenScale);

    /// `request` fitted by the common rule, measured in the page's fonts at one reference size (fitted
    /// again once a font arrives).
    FittedText fit(const TextFitRequest& request);

    void beginFrame();
    /// Whether a font arrived since the texts were drawn (they are drawn again in it).
    bool fontsChanged() const;
    /// Frees blocks not drawn for a while (a ticking timer leaves one per second behind).
    void endFrame() { blocks_.endFrame(); }
    void clear() { blocks_.clear(); }

  private:
    struct Entry {
        int texture = -1;
        int rimTexture = -1;
        int pixelWidth = 0;
        int pixelHeight = 0;
        int margin = 0;
        int lineSkip = 1;
    };
    static void free(Entry& entry);
    Entry render(const DrawItem& item, int size, float wrapPixels, int outline);

    TextBlockCache<Entry> blocks_;
    int fontsGeneration_ = 0;
    TextFitCache fits_;
    int fitsGeneration_ = 0; ///< the fonts the fits were measured in
};
