// SDL_image, opened the first time art must be rasterised (or a screenshot saved) rather than when the
// game starts: with the art kept on disk, a start needs none of it, and the library brings a dozen
// others with it (the decoders of every image format it knows and their own dependencies).
#pragma once

#include <SDL_image.h>

#include <string>

struct ImageLibrary {
    decltype(&IMG_Load) load = nullptr;
    decltype(&IMG_LoadSizedSVG_RW) loadSizedSvg = nullptr;
    decltype(&IMG_SavePNG) savePng = nullptr;
    decltype(&IMG_Linked_Version) linkedVersion = nullptr;
    decltype(&IMG_Quit) quit = nullptr;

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
