#include "game/scenes/SoundPlayerBuilder.h"

#include "engine/Engine.h"
#include "game/common/SoundPlayer.h"

#include <string>

namespace {
constexpr int kPhrases = 8;
constexpr int kNames = 6;

void loadList(Engine& engine, std::vector<SoundClip>& list, const std::string& kind, int count) {
    for (int i = 0; i < count; ++i) {
        std::string slot = kind + "/" + std::to_string(i);
        list.push_back(engine.assets().clip("sounds/" + slot, slot));
    }
}
} // namespace

SceneObject& buildSoundPlayer(Engine& engine) {
    SceneObject& player = engine.createObject("SoundPlayer");
    auto& sound = player.addComponent<SoundPlayer>();
    loadList(engine, sound.effects, "effect", SoundPlayer::kEffectCount);
    loadList(engine, sound.phrases, "phrase", kPhrases);
    loadList(engine, sound.gameNames, "name", kNames);
    sound.menuName = engine.assets().clip("sounds/menu_name", "clip/Name");
    return player;
}
