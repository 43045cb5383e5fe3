// SDL_mixer, opened when the game first needs sound rather than when it starts: the library brings
// some forty others with it (the decoders of every music format it knows and their own dependencies),
// whose loading and set-up came before the first frame although the game plays its first clip later.
#pragma once

#include "platform/sdl/RuntimeLibrary.h"

#include <SDL_mixer.h>

#include <string>

/// The functions the game uses: the member each is kept in, and its name in the library.
#define MIXER_LIBRARY_FUNCTIONS(ROW)            \
    ROW(init, Mix_Init)                         \
    ROW(quit, Mix_Quit)                         \
    ROW(openAudio, Mix_OpenAudio)               \
    ROW(closeAudio, Mix_CloseAudio)             \
    ROW(allocateChannels, Mix_AllocateChannels) \
    ROW(masterVolume, Mix_MasterVolume)         \
    ROW(loadWav, Mix_LoadWAV)                   \
    ROW(freeChunk, Mix_FreeChunk)               \
    ROW(haltChannel, Mix_HaltChannel)           \
    ROW(groupAvailable, Mix_GroupAvailable)     \
    ROW(volume, Mix_Volume)                     \
    ROW(playChannel, Mix_PlayChannel)           \
    ROW(isPlaying, Mix_Playing)                 \
    ROW(getChunk, Mix_GetChunk)

struct MixerLibrary {
    MIXER_LIBRARY_FUNCTIONS(RUNTIME_LIBRARY_MEMBER)

    /// The library, loaded on the first call (and kept for the rest of the run); null with `error` set
    /// when it or one of its functions cannot be found.
    static const MixerLibrary* get(std::string& error);
};
