// The sound player: holds every clip of the game (effects, voice phrases, spoken game names and the
// menu's name) and plays them at the camera. It survives scene loads; every scene finds it through the
// engine by its type. The voice lines are in the player's language where it has its own (read again
// when the player picks another); the effects and the menu's name are the same in every language.
#pragma once

#include "engine/Audio.h"
#include "engine/core/Component.h"

#include <map>
#include <string>
#include <vector>

class AssetLoader;

class SoundPlayer final : public Component {
public:
    enum class GameName { fifteenStart = 0, fifteenEnd = 1, memories = 2, numbers = 3, circles = 4, pairs = 5 };
    /// The effects, by slot of effects (sounds/effect/N.wav; assets/README.md says what each is for).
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
    static constexpr int kPhraseCount = 8;
    static constexpr int kNameCount = 6;
    static const char* textOf(GameName name);


    SoundClip menuName;
    std::vector<SoundClip> effects; ///< effect N is effects[N]; at least kEffectCount
    std::vector<SoundClip> phrases;   ///< phrases; at least 8
    std::vector<SoundClip> gameNames;    ///< spoken game names by wheel position; at least 6
    std::map<std::string, SoundClip> phrasesByGame;

    void awake() override;
    void start() override;
    /// Reads the voice lines again once the language's own ones are in, where they were still on their
    /// way when the language changed (a web page fetches them).
    void update() override;

    /// Reads every clip from `assets`: the effects, the menu's name and the voice lines.
    void loadClips(AssetLoader& assets);
    /// Reads the phrases and the spoken names from `assets` in its language as it is now: a language's
    /// own clip where it has one, the English one otherwise.
    void loadVoices(AssetLoader& assets);

    /// Plays the phrase of `name` at the camera.
    void playGamePhrase(GameName name);
    /// Plays spoken name `number` at the camera and returns its length in seconds.
    float playGameName(int number);
    void playMenuName();

    /// Plays `effect` at the camera when `engine` has a sound player with that effect.
    static void playEffect(Engine& engine, Effect effect, float volume = 1.0f);

private:
    void mapPhrases();

    bool voicesComing_ = false; ///< read while the language's own voices were on their way
};
