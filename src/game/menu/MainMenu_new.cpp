/*
 * Loads a game scene in two steps: a button starts the spoken name and records the scene through
 * f_RequestLevel, then update adds up time until it reaches the clip's length and calls
 * CLoadLevel. The back key is handled first in each update, and the store buttons act at once.
 */
#include "game/menu/MainMenu_new.h"

#include "engine/Engine.h"
#include "game/common/C_Sound.h"
#include "game/common/SceneIndex.h"
#include "game/rating/CT_RateUs.h"
#include "game/rating/PopupManager.h"

#include <utility>

namespace {
} // namespace

void MainMenu_new::update() {
    if (engine().input().backDown) f_Back();
    if (!isloadLevel) return;
    time += deltaTime();
    if (langthclip <= time) CLoadLevel();
}

void MainMenu_new::f_Back() {
    using TamskLibrary::CT_RateUs;
    if (CT_RateUs::Instance && CT_RateUs::Instance->f_Back()) return;
    if (PopupManager::Instance && PopupManager::Instance->HideShownPopups()) return;
    engine().loadScene(scene::MainMenu);
}

void MainMenu_new::f_RequestLevel(int nameClip, const std::string& scene) {
    // Without a sound player the length is 0, so the next update loads the scene. A second request
    // before the load replaces both the clip length and the scene.
    langthclip = C_Sound::Instance ? C_Sound::Instance->f_PlayAudioAtPoint(nameClip) : 0.0f;
    isloadLevel = true;
    levelactivename = scene;
}

void MainMenu_new::Button1_click() { f_RequestLevel(1, "memories"); }
void MainMenu_new::Button2_click() { f_RequestLevel(2, "Number"); }
void MainMenu_new::Button3_click() { f_RequestLevel(3, "circle"); }
void MainMenu_new::Button4_click() { f_RequestLevel(4, "15"); }
void MainMenu_new::Button5_click() { f_RequestLevel(0, "Para"); }

void MainMenu_new::OtherGames() { engine().openUrl(m_OtherGamesLink); }

void MainMenu_new::Rate() {
    engine().openUrl(m_RateLink);
    PopupManager::SetIntPlPrefs(engine(), PopupManager::k_IsRate, PopupManager::kRatedMark);
}

void MainMenu_new::CLoadLevel() {
    // The request is cleared before loading, so a name that loads nothing is not tried again every
    // frame.
    std::string name = std::exchange(levelactivename, std::string());
    isloadLevel = false;
    engine().loadScene(name); // a name missing from the list loads nothing and says so in the log
}
