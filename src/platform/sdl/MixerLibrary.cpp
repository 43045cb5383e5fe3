#include "platform/sdl/MixerLibrary.h"

#include <SDL.h>

namespace {

/// The names the library goes by: the versioned one of a Linux install, the development link, and the
/// other desktops' own.
constexpr std::initializer_list<const char*> kLibraryNames = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so",
                                                              "libSDL2_mixer-2.0.0.dylib", "SDL2_mixer.dll"};

bool load(MixerLibrary& functions, std::string& error) {
    RuntimeLibrary library(kLibraryNames, "sound");
    MIXER_LIBRARY_FUNCTIONS(RUNTIME_LIBRARY_FIND)
    return library.complete(error);
}

} // namespace

const MixerLibrary* MixerLibrary::get(std::string& error) {
    return loadOnce(load, error);
}
