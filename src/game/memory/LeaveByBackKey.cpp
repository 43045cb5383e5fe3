/*
 * Reports the run as left before asking for the menu scene, while the game owning the run still
 * exists.
 */
#include "game/memory/LeaveByBackKey.h"

#include "engine/Engine.h"
#include "game/common/SceneIndex.h"
#include "game/common/SoundPlayer.h"
#include "game/progress/MemoryRun.h"

void leaveByBackKey(Engine& engine, progress::MemoryRun& run) {
    SoundPlayer::playEffect(engine, SoundPlayer::Effect::backBlip);
    run.left(engine);
    engine.loadScene(scene::MainMenu);
}
