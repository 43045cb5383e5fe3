/*
 * Both ways out load the main menu without a delay and differ only in their sound; update polls
 * the back key each frame.
 */
#include "game/progress/ProgressScreen.h"

#include "engine/Engine.h"
#include "game/common/SceneIndex.h"
#include "game/common/SoundPlayer.h"

void ProgressScreen::update() {
    if (!engine().input().backDown) return;
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::backBlip);
    engine().loadScene(scene::MainMenu);
}

void ProgressScreen::goBack() {
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::tap);
    engine().loadScene(scene::MainMenu);
}
