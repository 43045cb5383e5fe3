// SDL_mixer, opened when the game first needs sound rather than when it starts: the library brings
// some forty others with it (the decoders of every music format it knows and their own dependencies),
// whose loading and set-up came before the first frame although the game plays its first clip later.
#pragma once

#include <SDL_mixer.h>

#include <string>

struct MixerLibrary {
    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_MasterVolume) masterVolume = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_GroupAvailable) groupAvailable = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_Playing) isPlaying = nullptr;
    decltype(&Mix_GetChunk) getChunk = nullptr;

    /// The library, loaded on the first call (and kept for the rest of the run); null with `error` set
    /// when it or one of its functions cannot be found.
    static const MixerLibrary* get(std::string& error);
};
