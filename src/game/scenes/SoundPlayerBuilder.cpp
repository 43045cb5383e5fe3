/*
 * Makes a root object and loads its player's clips before handing it back.
 */
#include "game/scenes/SoundPlayerBuilder.h"

#include "engine/Engine.h"
#include "game/common/SoundPlayer.h"

SceneObject& buildSoundPlayer(Engine& engine) {
    SceneObject& player = engine.createObject("SoundPlayer");
    player.addComponent<SoundPlayer>().loadClips(engine.assets());
    return player;
}
