// SDL_image, opened the first time art must be rasterised (or a screenshot saved) rather than when the
// game starts: with the art kept on disk, a start needs none of it, and the library brings a dozen
// others with it (the decoders of every image format it knows and their own dependencies).
#pragma once

#include "platform/sdl/RuntimeLibrary.h"

#include <SDL_image.h>

#include <string>

/// The functions the game uses: the member each is kept in, and its name in the library.
#define IMAGE_LIBRARY_FUNCTIONS(ROW)       \
    ROW(load, IMG_Load)                    \
    ROW(loadSizedSvg, IMG_LoadSizedSVG_RW) \
    ROW(savePng, IMG_SavePNG)              \
    ROW(linkedVersion, IMG_Linked_Version) \
    ROW(quit, IMG_Quit)

struct ImageLibrary {
    IMAGE_LIBRARY_FUNCTIONS(RUNTIME_LIBRARY_MEMBER)

    /// The library, loaded on the first call from any thread (and kept for the rest of the run); null
    /// with `error` set when it or one of its functions cannot be found.
    static const ImageLibrary* get(std::string& error);
    /// The library if an earlier call loaded it, else null (nothing is loaded).
    static const ImageLibrary* ifLoaded();
    /// The version the game was built against ("2.6.3"): art kept on disk is keyed on it, since a start
    /// that finds its art there does not load the library to ask it.
    static std::string builtVersion();
    /// Whether the library loaded is the one the game was built against (false if none is loaded).
    static bool matchesBuild();
};
