/*
 * Fills a table of function pointers from a shared library found at run time, so the font
 * functions are called through the table. get() hands load() to loadOnce(), and the error text
 * passes through both.
 */
#include "platform/sdl/FontLibrary.h"

#include "platform/sdl/RuntimeLibrary.h"

namespace {

/// The names the library goes by: the versioned one of a Linux install, the development link, and the
/// other desktops' own.
constexpr std::initializer_list<const char*> kLibraryNames = {"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so",
                                                              "libSDL2_ttf-2.0.0.dylib", "SDL2_ttf.dll"};

bool load(FontLibrary& ttf, std::string& error) {
    RuntimeLibrary library(kLibraryNames, "font");
    // Each name is paired with its field by hand, and the compiler cannot check the string against
    // the field's type. A field added to the struct needs its own line here, or it stays null.
    library.find("TTF_Init", ttf.init);
    library.find("TTF_WasInit", ttf.wasInit);
    library.find("TTF_Quit", ttf.quit);
    library.find("TTF_OpenFontIndex", ttf.openFontIndex);
    library.find("TTF_CloseFont", ttf.closeFont);
    library.find("TTF_SetFontSize", ttf.setFontSize);
    library.find("TTF_SetFontStyle", ttf.setFontStyle);
    library.find("TTF_SetFontOutline", ttf.setFontOutline);
    library.find("TTF_FontLineSkip", ttf.fontLineSkip);
    library.find("TTF_FontAscent", ttf.fontAscent);
    library.find("TTF_GlyphIsProvided32", ttf.glyphIsProvided32);
    library.find("TTF_SizeUTF8", ttf.sizeUtf8);
    library.find("TTF_RenderUTF8_Blended", ttf.renderUtf8Blended);
    return library.complete(error);
}

} // namespace

const FontLibrary* FontLibrary::get(std::string& error) {
    return loadOnce(load, error);
}
