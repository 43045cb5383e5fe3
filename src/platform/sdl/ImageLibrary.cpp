#include "platform/sdl/ImageLibrary.h"

#include <SDL.h>

#include <atomic>

namespace {

/// The names the library goes by: the versioned one of a Linux install, the development link, and the
/// other desktops' own.
constexpr std::initializer_list<const char*> kLibraryNames = {"libSDL2_image-2.0.so.0", "libSDL2_image.so",
                                                              "libSDL2_image-2.0.0.dylib", "SDL2_image.dll"};

std::atomic<const ImageLibrary*> loaded{nullptr}; ///< set by the first get that loaded it

bool open(ImageLibrary& functions, std::string& error) {
    RuntimeLibrary library(kLibraryNames, "image");
    IMAGE_LIBRARY_FUNCTIONS(RUNTIME_LIBRARY_FIND)
    return library.complete(error);
}

} // namespace

const ImageLibrary* ImageLibrary::get(std::string& error) {
    const ImageLibrary* image = loadOnce(open, error);
    // The release pairs with the acquire in `ifLoaded`: a thread that sees the pointer also sees
    // the functions filled in before it. Later calls store the same address again.
    if (image) loaded.store(image, std::memory_order_release);
    return image;
}

const ImageLibrary* ImageLibrary::ifLoaded() {
    return loaded.load(std::memory_order_acquire);
}

std::string ImageLibrary::builtVersion() {
    // Built from the header's macros at compile time, so it needs no loaded library.
    return std::to_string(SDL_IMAGE_MAJOR_VERSION) + "." + std::to_string(SDL_IMAGE_MINOR_VERSION) + "." +
           std::to_string(SDL_IMAGE_PATCHLEVEL);
}

bool ImageLibrary::matchesBuild() {
    const ImageLibrary* image = ifLoaded();
    if (!image) return false;
    const SDL_version* linked = image->linkedVersion();
    // All three parts must agree: 2.6.3 against 2.6.2 is a mismatch.
    return linked && linked->major == SDL_IMAGE_MAJOR_VERSION && linked->minor == SDL_IMAGE_MINOR_VERSION &&
           linked->patch == SDL_IMAGE_PATCHLEVEL;
}
