// Sound clips and the output that plays them. Every play in the game is a one-shot "play at the camera":
// the clip sounds once at a volume, overlapping freely with other plays.
#pragma once

#include <string>

struct SoundClip {
    std::string id;     ///< the list slot it was loaded into: "effect/10", "name/3", "clip/Name"
    std::string file;   ///< path of the sound file
    float length = 0.0f; ///< seconds
    std::string caption; ///< the words of a voice clip, for players who read rather than hear them
    bool valid() const { return !file.empty(); }
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void play(const SoundClip& clip, float volume) = 0;
};

/// Plays nothing: runs without an audio device, and the headless backend.
class SilentAudio final : public AudioOutput {
public:
    void play(const SoundClip&, float) override {}
};
