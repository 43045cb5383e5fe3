#include "platform/sdl/MixerLibrary.h"

#include <SDL.h>

namespace {

/// The names the library goes by: the versioned one of a Linux install, the development link, and the
/// other desktops' own.
constexpr const char* kLibraryNames[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so", "libSDL2_mixer-2.0.0.dylib",
                                         "SDL2_mixer.dll"};

template <typename Function>
bool find(void* library, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (!function && error.empty()) error = std::string("the sound library lacks ") + name;
    return function != nullptr;
}

bool load(MixerLibrary& mixer, std::string& error) {
    void* library = nullptr;
    for (const char* name : kLibraryNames)
        if ((library = SDL_LoadObject(name))) break;
    if (!library) {
        error = std::string("cannot load the sound library: ") + SDL_GetError();
        return false;
    }
    // Kept open for the run: the clips and the device live in it.
    bool all = true;
    all &= find(library, "Mix_Init", mixer.init, error);
    all &= find(library, "Mix_Quit", mixer.quit, error);
    all &= find(library, "Mix_OpenAudio", mixer.openAudio, error);
    all &= find(library, "Mix_CloseAudio", mixer.closeAudio, error);
    all &= find(library, "Mix_AllocateChannels", mixer.allocateChannels, error);
    all &= find(library, "Mix_MasterVolume", mixer.masterVolume, error);
    all &= find(library, "Mix_LoadWAV", mixer.loadWav, error);
    all &= find(library, "Mix_FreeChunk", mixer.freeChunk, error);
    all &= find(library, "Mix_HaltChannel", mixer.haltChannel, error);
    all &= find(library, "Mix_GroupAvailable", mixer.groupAvailable, error);
    all &= find(library, "Mix_Volume", mixer.volume, error);
    all &= find(library, "Mix_PlayChannel", mixer.playChannel, error);
    all &= find(library, "Mix_Playing", mixer.isPlaying, error);
    all &= find(library, "Mix_GetChunk", mixer.getChunk, error);
    if (!all) SDL_UnloadObject(library);
    return all;
}

} // namespace

const MixerLibrary* MixerLibrary::get(std::string& error) {
    static MixerLibrary mixer;
    static std::string failure;
    static const bool loaded = load(mixer, failure);
    if (!loaded) error = failure;
    return loaded ? &mixer : nullptr;
}
