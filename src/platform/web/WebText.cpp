#include "platform/web/WebText.h"

#include "platform/common/TextLayout.h"
#include "platform/web/JsBridge.h"

#include <algorithm>
#include <cmath>

namespace {

// DejaVu Sans: a line is 1.164 em (ascender 0.928, descender 0.236).
constexpr float kLineSkipPerPixel = 1.164f;
constexpr float kAscentPerPixel = 0.928f;

/// Widths from the canvas; the browser picks the fallback font for glyphs DejaVu lacks by itself.
class CanvasMeasurer final : public TextMeasurer {
  public:
    CanvasMeasurer(int size, bool bold) : size_(static_cast<float>(size)), bold_(bold) {}
    int fontFor(char32_t) const override { return 0; }
    float width(const std::string& utf8, int) const override {
        return utf8.empty() ? 0.0f : bw_text_measure(utf8.c_str(), size_, bold_ ? 1 : 0);
    }

  private:
    float size_;
    bool bold_;
};

} // namespace

void WebText::free(Entry& entry) {
    if (entry.texture > 0) bw_texture_free(entry.texture);
    if (entry.rimTexture > 0) bw_texture_free(entry.rimTexture);
}

WebText::WebText() : blocks_(free) {}

bool WebText::fontsChanged() const {
    return bw_fonts_generation() != fontsGeneration_;
}

void WebText::beginFrame() {
    blocks_.beginFrame();
    int generation = bw_fonts_generation();
    if (generation != fontsGeneration_) {
        fontsGeneration_ = generation; // a font arrived: draw every text again in it
        clear();
    }
}

FittedText WebText::fit(const TextFitRequest& request) {
    constexpr int kReferenceSize = 100;
    const int generation = bw_fonts_generation();
    if (generation != fitsGeneration_) {
        fitsGeneration_ = generation;
        fits_.clear();
    }
    return fits_.get(request, [&] {
        return fitText(request, CanvasMeasurer(kReferenceSize, request.bold), static_cast<float>(std::lround(kReferenceSize * kLineSkipPerPixel)));
    });
}

WebText::Block WebText::block(const DrawItem& item, float screenScale) {
    int size = textRenderSize(item.text, item.fontPixels, screenScale, kLineSkipPerPixel);
    if (size == 0) return {};
    int lineSkip = std::max(1, static_cast<int>(std::lround(size * kLineSkipPerPixel)));
    float renderScale = static_cast<float>(lineSkip) / item.fontPixels; // canvas px per text px
    float wrapPixels = textWrapPixels(item.wrapWidth, renderScale);
    int outline = textRimOutline(item.rimPixels, renderScale);
    // A text's fill and rim are one entry here: both textures have the block's size and margin.
    const Entry& entry = blocks_.get(textBlockKey(item.text, size, item.bold, wrapPixels, item.alignment, outline),
                                     [&] { return render(item, size, wrapPixels, outline); });
    if (entry.texture < 0) return {};
    float toText = item.fontPixels / static_cast<float>(entry.lineSkip);
    return Block{entry.texture, (entry.pixelWidth - 2 * entry.margin) * toText,
                 (entry.pixelHeight - 2 * entry.margin) * toText, entry.margin * toText, entry.rimTexture};
}

WebText::Entry WebText::render(const DrawItem& item, int size, float wrapPixels, int outline) {
    Entry entry;
    entry.lineSkip = std::max(1, static_cast<int>(std::lround(size * kLineSkipPerPixel)));
    CanvasMeasurer measurer(size, item.bold);
    std::vector<TextLine> lines = layoutText(item.text, wrapPixels, measurer);
    // A pixel of margin keeps the glyphs' smoothed edges off the texture's border; a rim needs its width.
    entry.margin = 1 + outline;
    const TextBlockPixels block = blockPixels(lines, entry.lineSkip, entry.margin);
    entry.pixelWidth = block.width;
    entry.pixelHeight = block.height;

    // Drawn white: the fill, then (with a rim) the glyphs stroked and filled, the rim's silhouette.
    for (int pass = 0; pass < (outline > 0 ? 2 : 1); ++pass) {
        bw_text_begin(entry.pixelWidth, entry.pixelHeight);
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const TextLine& line = lines[index];
            float left = entry.margin + block.lineLeft(line, item.alignment);
            float baseline =
                entry.margin + static_cast<float>(index) * entry.lineSkip + kAscentPerPixel * size;
            for (const TextRun& run : line.runs)
                bw_text_run(run.text.c_str(), left + run.x, baseline, static_cast<float>(size),
                            item.bold ? 1 : 0, pass == 1 ? static_cast<float>(outline) : 0.0f);
        }
        (pass == 0 ? entry.texture : entry.rimTexture) = bw_text_end();
    }
    return entry;
}
