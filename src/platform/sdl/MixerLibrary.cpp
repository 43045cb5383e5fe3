/*
 * Fills a table of SDL_mixer function pointers at run time. `get` passes `load` to `loadOnce`,
 * which runs it on the first call and afterwards returns the same table, or the same failure
 * message, without trying again.
 */
#include "platform/sdl/MixerLibrary.h"

#include "platform/sdl/RuntimeLibrary.h"

#include <SDL.h>

namespace {

/// The names the library goes by: the versioned one of a Linux install, the development link, and the
/// other desktops' own.
constexpr std::initializer_list<const char*> kLibraryNames = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so",
                                                              "libSDL2_mixer-2.0.0.dylib", "SDL2_mixer.dll"};

bool load(MixerLibrary& mixer, std::string& error) {
    RuntimeLibrary library(kLibraryNames, "sound");
    // Each pointer takes its type from the table's field, so a name must be paired with the field
    // declared from that same function.
    library.find("Mix_Init", mixer.init);
    library.find("Mix_Quit", mixer.quit);
    library.find("Mix_OpenAudio", mixer.openAudio);
    library.find("Mix_CloseAudio", mixer.closeAudio);
    library.find("Mix_AllocateChannels", mixer.allocateChannels);
    library.find("Mix_MasterVolume", mixer.masterVolume);
    library.find("Mix_LoadWAV", mixer.loadWav);
    library.find("Mix_FreeChunk", mixer.freeChunk);
    library.find("Mix_HaltChannel", mixer.haltChannel);
    library.find("Mix_GroupAvailable", mixer.groupAvailable);
    library.find("Mix_Volume", mixer.volume);
    library.find("Mix_PlayChannel", mixer.playChannel);
    library.find("Mix_Playing", mixer.isPlaying);
    library.find("Mix_GetChunk", mixer.getChunk);
    // One missing function fails the whole load, so callers holding a table need no null checks on
    // its entries.
    return library.complete(error);
}

} // namespace

const MixerLibrary* MixerLibrary::get(std::string& error) {
    return loadOnce(load, error);
}
