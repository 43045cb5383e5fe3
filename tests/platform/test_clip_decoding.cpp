// Every committed clip, the English ones and each language's own, decodes on the desktop (SDL_mixer, Ogg
// Opus) at the game's mixing rate, and what it plays lasts what its header tells the game to wait: the
// two agree within a millisecond.
#include "engine/AssetLoader.h"
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

TEST(ClipDecoding, EveryClipDecodesToTheLengthItsHeaderGives) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1); // mixes into nothing: no sound card needed
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_NE(Mix_Init(MIX_INIT_OPUS) & MIX_INIT_OPUS, 0) << "this SDL_mixer decodes no Opus: " << Mix_GetError();
    ASSERT_EQ(Mix_OpenAudio(SdlAudio::kRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    int englishClips = 0;
    for (const char* folder : {"/sounds", "/lang"}) {
        for (const auto& entry : fs::recursive_directory_iterator(std::string(TEST_ASSETS) + folder)) {
            if (entry.path().extension() != ".opus") continue;
            englishClips += folder == std::string("/sounds");
            const std::string file = entry.path().string();
            const ClipHeader header = readClipHeader(file);
            Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
            ASSERT_NE(chunk, nullptr) << file << ": " << Mix_GetError();
            const double seconds =
                static_cast<double>(chunk->alen) / (rate * channels * SDL_AUDIO_BITSIZE(format) / 8);
            EXPECT_LT(std::abs(seconds - header.length), 0.001)
                << file << ": plays " << seconds << " s, header " << header.length << " s";
            Mix_FreeChunk(chunk);
        }
    }
    EXPECT_EQ(englishClips, 28);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
