#include "platform/sdl/ImageLibrary.h"

#include <SDL.h>

#include <atomic>

namespace {

/// The names the library goes by: the versioned one of a Linux install, the development link, and the
/// other desktops' own.
constexpr const char* kLibraryNames[] = {"libSDL2_image-2.0.so.0", "libSDL2_image.so", "libSDL2_image-2.0.0.dylib",
                                         "SDL2_image.dll"};

std::atomic<bool> loadedOnce{false};

template <typename Function>
bool find(void* library, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (!function && error.empty()) error = std::string("the image library lacks ") + name;
    return function != nullptr;
}

bool open(ImageLibrary& image, std::string& error) {
    void* library = nullptr;
    for (const char* name : kLibraryNames)
        if ((library = SDL_LoadObject(name))) break;
    if (!library) {
        error = std::string("cannot load the image library: ") + SDL_GetError();
        return false;
    }
    bool all = true;
    all &= find(library, "IMG_Load", image.load, error);
    all &= find(library, "IMG_LoadSizedSVG_RW", image.loadSizedSvg, error);
    all &= find(library, "IMG_SavePNG", image.savePng, error);
    all &= find(library, "IMG_Linked_Version", image.linkedVersion, error);
    all &= find(library, "IMG_Quit", image.quit, error);
    if (!all) SDL_UnloadObject(library);
    return all;
}

ImageLibrary library;

} // namespace

const ImageLibrary* ImageLibrary::get(std::string& error) {
    static std::string failure;
    static const bool loaded = open(library, failure); // once, whichever thread comes first
    if (!loaded) {
        error = failure;
        return nullptr;
    }
    loadedOnce.store(true, std::memory_order_release);
    return &library;
}

const ImageLibrary* ImageLibrary::ifLoaded() {
    return loadedOnce.load(std::memory_order_acquire) ? &library : nullptr;
}

std::string ImageLibrary::builtVersion() {
    return std::to_string(SDL_IMAGE_MAJOR_VERSION) + "." + std::to_string(SDL_IMAGE_MINOR_VERSION) + "." +
           std::to_string(SDL_IMAGE_PATCHLEVEL);
}

bool ImageLibrary::matchesBuild() {
    const ImageLibrary* image = ifLoaded();
    if (!image) return false;
    const SDL_version* linked = image->linkedVersion();
    return linked && linked->major == SDL_IMAGE_MAJOR_VERSION && linked->minor == SDL_IMAGE_MINOR_VERSION &&
           linked->patch == SDL_IMAGE_PATCHLEVEL;
}
