#include "platform/sdl/SdlAudio.h"

#include "platform/sdl/MixerLibrary.h"

#include <SDL.h>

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
    mix_->haltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) mix_->freeChunk(chunk);
    mix_->closeAudio();
    mix_->quit();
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
            } else if ((mix_ = MixerLibrary::get(failure))) {
                mix_->init(MIX_INIT_OPUS); // the clips are Ogg Opus
                if (mix_->openAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
                    failure = SDL_GetError();
                    mix_->quit();
                }
            }
            if (!failure.empty()) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!failure.empty()) {
        if (log_ && !chosenSilence) log_("no sound (" + failure + "): the game plays silent");
        return;
    }
    channels_ = mix_->allocateChannels(kChannels);
    // The game's own volumes stay as it gives them; the master gain leaves room for the clips that play
    // together (a phrase still speaking while a back tap and the menu's fanfare start) to sum unclipped.
    mix_->masterVolume(kMasterVolume);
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
    Mix_Chunk* loaded = mix_->loadWav(file.c_str());
    if (!loaded && log_) log_("cannot play " + file + ": " + SDL_GetError());
    chunks_.emplace(file, loaded);
    return loaded;
}

void SdlAudio::play(const SoundClip& clip, float volume) {
    start();
    if (!open_ || !clip.valid()) return;
    Mix_Chunk* sound = chunk(clip.file);
    if (!sound) return;
    // The volume goes on a free channel before the clip starts there, so no sample plays at another level.
    int channel = mix_->groupAvailable(-1);
    if (channel < 0) {
        channels_ = mix_->allocateChannels(channels_ + kMoreChannels);
        channel = mix_->groupAvailable(-1);
    }
    if (channel < 0) return;
    float level = std::clamp(volume, 0.0f, 1.0f);
    mix_->volume(channel, static_cast<int>(level * MIX_MAX_VOLUME + 0.5f));
    mix_->playChannel(channel, sound, 0);
}

void SdlAudio::releaseIdle() {
    if (!open_) return;
    std::set<Mix_Chunk*> playing;
    for (int channel = 0; channel < channels_; ++channel)
        if (mix_->isPlaying(channel)) playing.insert(mix_->getChunk(channel));
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        if (it->second && !playing.count(it->second)) {
            mix_->freeChunk(it->second);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlAudio::playing() const {
    return open_ && mix_->isPlaying(-1) > 0;
}
