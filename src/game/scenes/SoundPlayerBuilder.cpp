/*
 * Creates one object with a C_Sound on it and fills that component's clip lists from numbered
 * assets.
 */
#include "game/scenes/SoundPlayerBuilder.h"

#include "engine/Engine.h"
#include "game/common/C_Sound.h"

#include <string>

namespace {
constexpr int kPhrases = 8;
constexpr int kNames = 6;

// Clips are appended in number order, so a list that starts empty has clip i at index i: "effect"
// and 2 load "sounds/effect/2" for the slot "effect/2".
void loadList(Engine& engine, std::vector<SoundClip>& list, const std::string& kind, int count) {
    for (int i = 0; i < count; ++i) {
        std::string slot = kind + "/" + std::to_string(i);
        list.push_back(engine.assets().clip("sounds/" + slot, slot));
    }
}
} // namespace

SceneObject& buildSoundPlayer(Engine& engine) {
    SceneObject& player = engine.createObject("SoundPlayer");
    auto& sound = player.addComponent<C_Sound>();
    loadList(engine, sound.ml_Effects, "effect", C_Sound::kEffectCount);
    loadList(engine, sound.ml_Frace, "phrase", kPhrases);
    loadList(engine, sound.ml_Name, "name", kNames);
    sound.Name = engine.assets().clip("sounds/menu_name", "clip/Name");
    return player;
}
