#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <set>
#include <utility>

#if defined(__unix__) && !defined(__ANDROID__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
/// 60 % of full scale (SDL_mixer's volumes run to 128).
constexpr int kMasterVolume = 77;
constexpr int kChannels = 32;
constexpr int kMoreChannels = 16; // added when every channel is busy, so no play is ever dropped

/// Keeps the sound libraries' own complaints (ALSA prints a dozen lines when there is no sound card)
/// off the terminal while the device opens; the game says in one line of its own what happened.
class QuietStderr {
  public:
#if defined(__unix__) && !defined(__ANDROID__)
    QuietStderr() {
        saved_ = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

  private:
    int saved_ = -1;
#endif
};
} // namespace

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::open(const std::function<void(const std::string&)>& log) {
    log_ = log;
    wanted_ = true;
}

void SdlAudio::start() {
    if (!wanted_ || started_) return;
    started_ = true;
    std::string failure;
    bool chosenSilence = false; // SDL_AUDIODRIVER=dummy: silence was asked for, nothing to warn about
    {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failure = SDL_GetError();
        } else {
            const char* driver = SDL_GetCurrentAudioDriver();
            if (driver && std::string(driver) == "dummy") {
                failure = "the dummy audio driver"; // plays into nothing: no need to mix at all
                chosenSilence = true;
            } else {
                Mix_Init(MIX_INIT_OPUS); // the clips are Ogg Opus
                if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
                    failure = Mix_GetError();
                    Mix_Quit();
                }
            }
            if (!failure.empty()) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!failure.empty()) {
        if (log_ && !chosenSilence) log_("no sound (" + failure + "): the game plays silent");
        return;
    }
    channels_ = Mix_AllocateChannels(kChannels);
    // The game's own volumes stay as it gives them; the master gain leaves room for the clips that play
    // together (a phrase still speaking while a back tap and the menu's fanfare start) to sum unclipped.
    Mix_MasterVolume(kMasterVolume);
    open_ = true;
    preload(std::exchange(preloads_, {}));
}

void SdlAudio::preload(const std::vector<std::string>& files) {
    if (!open_) {
        if (wanted_ && !started_) preloads_ = files;
        return;
    }
    for (const std::string& file : files) chunk(file);
}

Mix_Chunk* SdlAudio::chunk(const std::string& file) {
    auto found = chunks_.find(file);
    if (found != chunks_.end()) return found->second;
    Mix_Chunk* loaded = Mix_LoadWAV(file.c_str());
    if (!loaded && log_) log_("cannot play " + file + ": " + Mix_GetError());
    chunks_.emplace(file, loaded);
    return loaded;
}

void SdlAudio::play(const SoundClip& clip, float volume) {
    start();
    if (!open_ || !clip.valid()) return;
    Mix_Chunk* sound = chunk(clip.file);
    if (!sound) return;
    // The volume goes on a free channel before the clip starts there, so no sample plays at another level.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        channels_ = Mix_AllocateChannels(channels_ + kMoreChannels);
        channel = Mix_GroupAvailable(-1);
    }
    if (channel < 0) return;
    float level = std::clamp(volume, 0.0f, 1.0f);
    Mix_Volume(channel, static_cast<int>(level * MIX_MAX_VOLUME + 0.5f));
    Mix_PlayChannel(channel, sound, 0);
}

void SdlAudio::releaseIdle() {
    if (!open_) return;
    std::set<Mix_Chunk*> playing;
    for (int channel = 0; channel < channels_; ++channel)
        if (Mix_Playing(channel)) playing.insert(Mix_GetChunk(channel));
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        if (it->second && !playing.count(it->second)) {
            Mix_FreeChunk(it->second);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}
