// SDL_ttf, opened on a thread of its own as the window opens rather than when the program starts: it
// brings FreeType, HarfBuzz, GLib and theirs, whose loading came before anything else at every start
// (and in every headless run, which draws no text).
#pragma once

#include <SDL_ttf.h>

#include <string>

struct FontLibrary {
    decltype(&TTF_Init) init = nullptr;
    decltype(&TTF_WasInit) wasInit = nullptr;
    decltype(&TTF_Quit) quit = nullptr;
    decltype(&TTF_OpenFontIndex) openFontIndex = nullptr;
    decltype(&TTF_CloseFont) closeFont = nullptr;
    decltype(&TTF_SetFontSize) setFontSize = nullptr;
    decltype(&TTF_SetFontStyle) setFontStyle = nullptr;
    decltype(&TTF_SetFontOutline) setFontOutline = nullptr;
    decltype(&TTF_FontLineSkip) fontLineSkip = nullptr;
    decltype(&TTF_FontAscent) fontAscent = nullptr;
    decltype(&TTF_GlyphIsProvided32) glyphIsProvided32 = nullptr;
    decltype(&TTF_SizeUTF8) sizeUtf8 = nullptr;
    decltype(&TTF_RenderUTF8_Blended) renderUtf8Blended = nullptr;

    /// The library, loaded on the first call from any thread (a second caller waits for the first) and
    /// kept for the rest of the run; null with `error` set when it or one of its functions cannot be found.
    static const FontLibrary* get(std::string& error);
};
