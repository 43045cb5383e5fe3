// Sound through SDL_mixer: every play is a one-shot of a clip at a volume on a free channel, so clips
// overlap freely. Without an audio device the game stays silent (one log line) and plays on.
#pragma once

#include "engine/Audio.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;
struct MixerLibrary;

class SdlAudio final : public AudioOutput {
  public:
    /// The mixing rate: Opus's own, so the clips play as decoded, without resampling (which would
    /// also shorten each by a few milliseconds at 44.1 kHz).
    static constexpr int kRate = 48000;
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// Opens the device (taking a tenth of a second where there is none, so the window's first frame
    /// goes first: the device opens at `start` or at the first play, whichever comes first). On failure
    /// the output stays silent and `log` gets one line saying why.
    void open(const std::function<void(const std::string&)>& log);
    void start();
    bool active() const { return open_; }
    /// Whether a clip is sounding now.
    bool playing() const;
    void play(const SoundClip& clip, float volume) override;
    /// Frees the loaded clips that no channel is playing.
    void releaseIdle();
    /// Loads a scene's clips ahead of their first play (once the device is open, if it is not yet).
    void preload(const std::vector<std::string>& files);

  private:
    Mix_Chunk* chunk(const std::string& file);

    const MixerLibrary* mix_ = nullptr; ///< loaded when the device opens
    bool wanted_ = false; ///< open was asked for; the device is opened by start
    bool started_ = false;
    bool open_ = false;
    int channels_ = 0;
    std::vector<std::string> preloads_; ///< clips to load once the device opens
    std::map<std::string, Mix_Chunk*> chunks_; ///< nullptr: a file that failed to load (said once)
    std::function<void(const std::string&)> log_;
};
