#include "platform/sdl/FontLibrary.h"

namespace {

/// The names the library goes by: the versioned one of a Linux install, the development link, and the
/// other desktops' own.
constexpr std::initializer_list<const char*> kLibraryNames = {"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so",
                                                              "libSDL2_ttf-2.0.0.dylib", "SDL2_ttf.dll"};

bool load(FontLibrary& functions, std::string& error) {
    RuntimeLibrary library(kLibraryNames, "font");
    FONT_LIBRARY_FUNCTIONS(RUNTIME_LIBRARY_FIND)
    return library.complete(error);
}

} // namespace

const FontLibrary* FontLibrary::get(std::string& error) {
    return loadOnce(load, error);
}
