/*
 * Two ways out of the screen, a polled back key and a button, play different sounds and load the
 * same main menu.
 */
#include "game/progress/ProgressScreen.h"

#include "engine/Engine.h"
#include "game/common/C_Sound.h"
#include "game/common/SceneIndex.h"

void ProgressScreen::update() {
    if (!engine().input().backDown) return;
    C_Sound::playEffect(C_Sound::Effect::backBlip);
    engine().loadScene(scene::MainMenu);
}

void ProgressScreen::Back() {
    C_Sound::playEffect(C_Sound::Effect::tap);
    engine().loadScene(scene::MainMenu);
}
