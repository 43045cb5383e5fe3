#include "platform/sdl/SdlText.h"

#include "platform/common/TextBlocks.h"
#include "platform/common/TextLayout.h"
#include "engine/Platform.h"
#include "platform/sdl/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

constexpr int kReferenceSize = 100;

/// Fonts of one layout: 0 the main font (regular or bold), 1 the fallback. The fallback (the large
/// Chinese font) is opened only when a glyph is missing from the main font, so Latin texts never load it.
class FontMeasurer final : public TextMeasurer {
  public:
    FontMeasurer(const FontLibrary& ttf, TTF_Font* main, std::function<TTF_Font*()> openFallback)
        : ttf_(ttf), main_(main), openFallback_(std::move(openFallback)) {}
    int fontFor(char32_t c) const override {
        if (c < 0x80 || ttf_.glyphIsProvided32(main_, c)) return 0;
        TTF_Font* fallback = (*this)[1];
        return fallback && ttf_.glyphIsProvided32(fallback, c) ? 1 : 0;
    }
    float width(const std::string& utf8, int font) const override {
        int w = 0, h = 0;
        if (utf8.empty() || ttf_.sizeUtf8((*this)[font], utf8.c_str(), &w, &h) != 0) return 0.0f;
        return static_cast<float>(w);
    }
    TTF_Font* operator[](int font) const {
        if (font == 0) return main_;
        if (!triedFallback_) {
            triedFallback_ = true;
            fallback_ = openFallback_();
        }
        return fallback_;
    }

  private:
    const FontLibrary& ttf_;
    TTF_Font* main_;
    std::function<TTF_Font*()> openFallback_;
    mutable TTF_Font* fallback_ = nullptr;
    mutable bool triedFallback_ = false;
};

} // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::function<void(const std::string&)> log)
    : renderer_(renderer), log_(std::move(log)), blocks_([](Entry& entry) {
          if (entry.texture) SDL_DestroyTexture(entry.texture);
      }) {}

TextRenderer::~TextRenderer() {
    clear();
    if (!ttf_) return;
    for (auto& [key, open] : fonts_)
        ttf_->closeFont(open.font);
    if (ttf_->wasInit()) ttf_->quit();
}

bool TextRenderer::fontsPresent(const std::string& folder, std::string& error) {
    for (const char* name : {FontFiles::kRegular, FontFiles::kBold, FontFiles::kFallback}) {
        std::error_code missing;
        if (!std::filesystem::is_regular_file(std::filesystem::path(folder) / name, missing)) {
            error = "font missing: " + (std::filesystem::path(folder) / name).string() +
                    " (it comes from fonts-dejavu-core or fonts-wqy-microhei: install them)";
            return false;
        }
    }
    return true;
}

bool TextRenderer::open(const std::string& folder, std::string& error) {
    folder_ = folder;
    if (!fontsPresent(folder, error)) return false;
    ttf_ = FontLibrary::get(error);
    if (!ttf_) return false;
    if (ttf_->init() != 0) {
        error = std::string("cannot start the font library: ") + SDL_GetError();
        return false;
    }
    for (Face face : {Face::Regular, Face::Bold, Face::Fallback}) {
        if (!font(face, kReferenceSize)) {
            error = std::string("cannot read a font in ") + folder + ": " + SDL_GetError();
            return false;
        }
    }
    // The fallback was opened to check it reads; it opens again when a text needs one of its glyphs.
    auto checked = fonts_.find(Face::Fallback);
    ttf_->closeFont(checked->second.font);
    fonts_.erase(checked);
    lineSkipPerPoint_ =
        static_cast<float>(ttf_->fontLineSkip(font(Face::Regular, kReferenceSize))) / kReferenceSize;
    return true;
}

TTF_Font* TextRenderer::font(Face face, int size, int outline) {
    if (!ttf_) return nullptr; // not opened
    auto found = fonts_.find(face);
    if (found == fonts_.end()) {
        bool fallback = face == Face::Fallback || face == Face::FallbackBold;
        std::string file = folder_ + "/" +
                           (fallback             ? FontFiles::kFallback
                            : face == Face::Bold ? FontFiles::kBold
                                                 : FontFiles::kRegular);
        TTF_Font* opened = ttf_->openFontIndex(file.c_str(), size, 0);
        if (!opened) return nullptr;
        // The fallback has no bold cut of its own: embolden it to sit beside DejaVu Sans Bold.
        if (face == Face::FallbackBold) ttf_->setFontStyle(opened, TTF_STYLE_BOLD);
        found = fonts_.emplace(face, OpenFont{opened, size, 0}).first;
    }
    OpenFont& open = found->second;
    if (open.size != size) {
        if (ttf_->setFontSize(open.font, size) != 0) {
            open.size = 0; // in no known size: set again next time
            return nullptr;
        }
        open.size = size;
    }
    if (open.outline != outline) {
        ttf_->setFontOutline(open.font, outline);
        open.outline = outline;
    }
    return open.font;
}

TextRenderer::Block TextRenderer::block(const std::string& text, float fontPixels, float wrapWidth,
                                        float alignment, bool bold, float screenScale, float rimPixels) {
    int size = textRenderSize(text, fontPixels, screenScale, lineSkipPerPoint_);
    if (size == 0) return {};
    TTF_Font* main = font(bold ? Face::Bold : Face::Regular, size);
    if (!main) return {};
    float renderScale = static_cast<float>(ttf_->fontLineSkip(main)) / fontPixels; // render px per text px
    float wrapPixels = textWrapPixels(wrapWidth, renderScale);

    const Entry* fill = &blocks_.get(textBlockKey(text, size, bold, wrapPixels, alignment),
                                     [&] { return render(text, wrapPixels, alignment, bold, size, 0); });
    if (!fill->texture) return {};
    float toText = fontPixels / static_cast<float>(fill->lineSkip);
    Block result{fill->texture, fill->pixelWidth * toText, fill->pixelHeight * toText, fill->pixelWidth,
                 fill->pixelHeight};

    int outline = textRimOutline(rimPixels, renderScale);
    if (outline == 0) return result;
    const Entry* rim = &blocks_.get(textBlockKey(text, size, bold, wrapPixels, alignment, outline),
                                    [&] { return render(text, wrapPixels, alignment, bold, size, outline); });
    if (!rim->texture) return result;
    result.rim = rim->texture;
    result.rimPad = static_cast<float>(outline) * toText;
    result.rimPixelWidth = rim->pixelWidth;
    result.rimPixelHeight = rim->pixelHeight;
    return result;
}

FittedText TextRenderer::fit(const TextFitRequest& request) {
    return fits_.get(request, [&] {
        const bool bold = request.bold;
        TTF_Font* main = font(bold ? Face::Bold : Face::Regular, kReferenceSize);
        if (!main) return Platform().fitText(request); // no fonts: as given, unmeasured
        FontMeasurer fonts(*ttf_, main, [&] { return font(bold ? Face::FallbackBold : Face::Fallback, kReferenceSize); });
        return fitText(request, fonts, static_cast<float>(std::max(1, ttf_->fontLineSkip(main))));
    });
}

TextRenderer::Entry TextRenderer::render(const std::string& text, float wrapPixels, float alignment,
                                         bool bold, int size, int outline) {
    Entry entry;
    // Lines are laid out with the plain fonts, so the rim follows the fill's lines exactly.
    FontMeasurer fonts(*ttf_, font(bold ? Face::Bold : Face::Regular, size),
                       [&] { return font(bold ? Face::FallbackBold : Face::Fallback, size); });
    entry.lineSkip = std::max(1, ttf_->fontLineSkip(fonts[0]));
    std::vector<TextLine> lines = layoutText(text, wrapPixels, fonts);
    // Runs sit on the plain fonts' baselines, read before a stroke is set on the same font objects.
    bool anyFallback = false;
    for (const TextLine& line : lines)
        for (const TextRun& run : line.runs)
            anyFallback = anyFallback || run.font != 0;
    int ascents[2] = {ttf_->fontAscent(fonts[0]), anyFallback && fonts[1] ? ttf_->fontAscent(fonts[1]) : 0};
    TTF_Font* drawMain = outline > 0 ? font(bold ? Face::Bold : Face::Regular, size, outline) : fonts[0];
    if (!drawMain) return entry;
    FontMeasurer drawFonts(*ttf_, drawMain, [&]() -> TTF_Font* {
        if (outline == 0) return fonts[1];
        return fonts[1] ? font(bold ? Face::FallbackBold : Face::Fallback, size, outline) : nullptr;
    });

    const TextBlockPixels block = blockPixels(lines, entry.lineSkip, outline);
    entry.pixelWidth = block.width;
    entry.pixelHeight = block.height;
    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, entry.pixelWidth, entry.pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return entry;
    // Transparent white, so glyphs blended onto it keep a white colour all the way to their soft edge.
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));

    const SDL_Color white{255, 255, 255, 255};
    int mainAscent = ascents[0];
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const TextLine& line = lines[index];
        float left = block.lineLeft(line, alignment);
        int top = static_cast<int>(index) * entry.lineSkip;
        for (const TextRun& run : line.runs) {
            int which = run.font != 0 && fonts[run.font] ? run.font : 0;
            TTF_Font* runFont = drawFonts[which] ? drawFonts[which] : drawFonts[0];
            SDL_Surface* glyphs = ttf_->renderUtf8Blended(runFont, run.text.c_str(), white);
            if (!glyphs) continue;
            // Runs of both fonts share the main font's baseline. An outlined run's surface is `outline`
            // larger on every side, which the canvas's margin takes up.
            SDL_Rect at{static_cast<int>(std::lround(left + run.x)),
                        top + mainAscent - ascents[which], 0, 0};
            // Plain runs never overlap and are copied; stroked ones reach into their neighbours and blend.
            SDL_SetSurfaceBlendMode(glyphs, outline > 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_BlitSurface(glyphs, nullptr, canvas, &at);
            SDL_FreeSurface(glyphs);
        }
    }
    entry.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
    SDL_FreeSurface(canvas);
    if (!entry.texture) {
        if (log_) log_(std::string("cannot draw a text: ") + SDL_GetError());
        return entry;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    return entry;
}
