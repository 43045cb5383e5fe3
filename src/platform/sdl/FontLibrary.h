// SDL_ttf, opened on a thread of its own as the window opens rather than when the program starts: it
// brings FreeType, HarfBuzz, GLib and theirs, whose loading came before anything else at every start
// (and in every headless run, which draws no text).
#pragma once

#include "platform/sdl/RuntimeLibrary.h"

#include <SDL_ttf.h>

#include <string>

/// The functions the game uses: the member each is kept in, and its name in the library.
#define FONT_LIBRARY_FUNCTIONS(ROW)               \
    ROW(init, TTF_Init)                           \
    ROW(wasInit, TTF_WasInit)                     \
    ROW(quit, TTF_Quit)                           \
    ROW(openFontIndex, TTF_OpenFontIndex)         \
    ROW(closeFont, TTF_CloseFont)                 \
    ROW(setFontSize, TTF_SetFontSize)             \
    ROW(setFontStyle, TTF_SetFontStyle)           \
    ROW(setFontOutline, TTF_SetFontOutline)       \
    ROW(fontLineSkip, TTF_FontLineSkip)           \
    ROW(fontAscent, TTF_FontAscent)               \
    ROW(glyphIsProvided32, TTF_GlyphIsProvided32) \
    ROW(sizeUtf8, TTF_SizeUTF8)                   \
    ROW(renderUtf8Blended, TTF_RenderUTF8_Blended)

struct FontLibrary {
    FONT_LIBRARY_FUNCTIONS(RUNTIME_LIBRARY_MEMBER)

    /// The library, loaded on the first call from any thread (a second caller waits for the first) and
    /// kept for the rest of the run; null with `error` set when it or one of its functions cannot be found.
    static const FontLibrary* get(std::string& error);
};
