// The sound player: holds every clip of the game (effects, voice phrases, spoken game names and the
// menu's name) and plays them at the camera. It survives scene loads; every scene reaches it through
// Instance.
#pragma once

#include "engine/Audio.h"
#include "engine/core/Component.h"

#include <map>
#include <string>
#include <vector>

class C_Sound final : public Component {
public:
    enum class GameName { fifthStart = 0, fifthEnd = 1, memories = 2, numbers = 3, circls = 4, para = 5 };
    /// The effects, by slot of ml_Effects (sounds/effect/N.wav; assets/README.md says what each is for).
    enum class Effect {
        tick = 0,      ///< not played by the game
        whoosh = 1,    ///< the wheel turns
        backBlip = 2,  ///< back, close
        taskStart = 3, ///< a task starts
        wrong = 4,
        cover = 5,     ///< numbers get covered
        tock = 6,      ///< a tile slides; the circles start
        pop = 7,       ///< not played by the game
        taDaa = 8,     ///< the menu opens
        sparkle = 9,   ///< the menu fades in
        click = 10,    ///< a menu button or game entry
        chime = 11,    ///< right answer, card picked
        tap = 12,      ///< back and menu buttons in games
    };
    static constexpr int kEffectCount = 13;
    static const char* textOf(GameName name);

    static C_Sound* Instance;

    SoundClip Name;
    std::vector<SoundClip> ml_Effects; ///< effect N is ml_Effects[N]; at least kEffectCount
    std::vector<SoundClip> ml_Frace;   ///< phrases; at least 8
    std::vector<SoundClip> ml_Name;    ///< spoken game names by wheel position; at least 6
    std::map<std::string, SoundClip> md_GameFrasa;

    ~C_Sound() override;
    void awake() override;
    void start() override;

    /// Plays the phrase of `name` at the camera.
    void f_PlayAudio(GameName name);
    /// Plays spoken name `number` at the camera and returns its length in seconds.
    float f_PlayAudioAtPoint(int number);
    void f_PlayName();

    /// Plays `effect` at the camera when a sound player exists and has that effect.
    static void playEffect(Effect effect, float volume = 1.0f);
};
