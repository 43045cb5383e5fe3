// Sound through WebAudio: each clip is decoded once from the assets and every play is a one-shot at a
// volume, overlapping freely. Browsers start sound only after the player's first gesture (the page opens
// its audio context on the first touch, click or key, and asks for one before the game starts where sound
// needs it); plays before that are silent.
#pragma once

#include "engine/Audio.h"

#include <string>
#include <unordered_map>
#include <vector>

class WebAudio final : public AudioOutput {
  public:
    /// Decodes clips ahead of their first play (a scene's clips, once it has loaded).
    void prepare(const std::vector<std::string>& files);
    void play(const SoundClip& clip, float volume) override;

  private:
    int clipId(const std::string& file);
    std::unordered_map<std::string, int> ids_;
};
