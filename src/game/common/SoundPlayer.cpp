/*
 * Loads the game's sound clips by numbered slot and plays them at the camera. Effects and the menu
 * name load once in loadClips, while the voices may load again: as long as the platform reports
 * the language's assets as coming, update keeps asking and then reloads them. Phrases are played
 * through a map keyed by game text, so each voice load rebuilds it.
 */
#include "game/common/SoundPlayer.h"

#include "engine/AssetLoader.h"
#include "engine/Engine.h"

#include <string>

namespace {
void loadList(AssetLoader& assets, std::vector<SoundClip>& list, const std::string& kind, int count) {
    // Clearing first lets a reload replace the list, so index i stays slot i.
    list.clear();
    for (int i = 0; i < count; ++i) {
        // For kind "effect" and i 3, the path is "sounds/effect/3" and the slot "effect/3".
        std::string slot = kind + "/" + std::to_string(i);
        list.push_back(assets.clip("sounds/" + slot, slot));
    }
}
} // namespace

const char* SoundPlayer::textOf(GameName name) {
    switch (name) {
    case GameName::fifteenStart: return "fifthStart";
    case GameName::fifteenEnd: return "fifthEnd";
    case GameName::memories: return "memories";
    case GameName::numbers: return "numbers";
    case GameName::circles: return "circls";
    case GameName::pairs: return "para";
    }
    return "";
}

void SoundPlayer::awake() {
    object().keepOnSceneLoad();
}

void SoundPlayer::start() { mapPhrases(); }

void SoundPlayer::loadClips(AssetLoader& assets) {
    loadList(assets, effects, "effect", kEffectCount);
    loadVoices(assets);
    menuName = assets.clip("sounds/menu_name", "clip/Name");
}

void SoundPlayer::loadVoices(AssetLoader& assets) {
    // Asked before the clips are loaded: if the assets arrive during loading, the flag is still
    // set and update loads them again. Asking afterwards would miss that.
    voicesComing_ = engine().platform().languageAssets(assets.language()) == LanguageAssets::coming;
    loadList(assets, phrases, "phrase", kPhraseCount);
    loadList(assets, gameNames, "name", kNameCount);
    mapPhrases();
}

void SoundPlayer::update() {
    if (!voicesComing_) return;
    AssetLoader& assets = engine().assets();
    if (engine().platform().languageAssets(assets.language()) != LanguageAssets::coming) loadVoices(assets);
}

void SoundPlayer::mapPhrases() {
    for (int v = 0; v <= 5; ++v)
        if (v < static_cast<int>(phrases.size())) phrasesByGame[textOf(static_cast<GameName>(v))] = phrases[v];
}

void SoundPlayer::playGamePhrase(GameName name) {
    auto found = phrasesByGame.find(textOf(name));
    if (found != phrasesByGame.end()) engine().playAtCamera(found->second);
}

float SoundPlayer::playGameName(int number) {
    // A number outside the list plays nothing and gives length 0, so a caller waiting for the name
    // does not wait.
    if (number < 0 || number >= static_cast<int>(gameNames.size())) return 0.0f;
    float length = gameNames[number].length;
    engine().playAtCamera(gameNames[number]);
    return length;
}

void SoundPlayer::playMenuName() { engine().playAtCamera(menuName); }

void SoundPlayer::playEffect(Engine& engine, Effect effect, float volume) {
    // Looked up on each call, so callers need no pointer to the player and a scene without one
    // stays silent.
    const SoundPlayer* player = engine.findComponent<SoundPlayer>();
    const int index = static_cast<int>(effect);
    if (!player || index < 0 || index >= static_cast<int>(player->effects.size())) return;
    engine.playAtCamera(player->effects[index], volume);
}
