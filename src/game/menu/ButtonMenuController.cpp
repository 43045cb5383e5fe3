/*
 * Puts a wait between a press on a game button and the scene change. requestLevel() stores the
 * scene and the length of the spoken name, and update() adds up frame time and calls
 * loadWhenSaid() once the sum reaches that length. The back key is handled first in each frame.
 */
#include "game/menu/ButtonMenuController.h"

#include "engine/Engine.h"
#include "game/common/SoundPlayer.h"
#include "game/common/SceneIndex.h"
#include "game/rating/RateUsWindow.h"
#include "game/rating/PopupManager.h"

#include <utility>

namespace {
} // namespace

void ButtonMenuController::update() {
    if (engine().input().backDown) handleBack();
    if (!loadPending_) return;
    waited_ += deltaTime();
    if (clipLength_ <= waited_) loadWhenSaid();
}

// The first window that reports it used the key ends the call, so one press closes one thing at
// most and the menu loads only when neither did.
void ButtonMenuController::handleBack() {
    using rating::RateUsWindow;
    if (auto* rateUs = engine().findComponent<RateUsWindow>(); rateUs && rateUs->handleBack()) return;
    if (PopupManager* popups = engine().findComponent<PopupManager>(); popups && popups->hideShown()) return;
    engine().loadScene(scene::MainMenu);
}

void ButtonMenuController::requestLevel(int nameClip, const std::string& scene) {
    SoundPlayer* sound = engine().findComponent<SoundPlayer>();
    // Without a SoundPlayer the length is 0 and the scene loads at the next update.
    clipLength_ = sound ? sound->playGameName(nameClip) : 0.0f;
    loadPending_ = true;
    pendingScene_ = scene;
}

void ButtonMenuController::playMemories() { requestLevel(1, "memories"); }
void ButtonMenuController::playNumbers() { requestLevel(2, "Number"); }
void ButtonMenuController::playCircles() { requestLevel(3, "circle"); }
void ButtonMenuController::playNumberFifteen() { requestLevel(4, "15"); }
void ButtonMenuController::playPairs() { requestLevel(0, "Para"); }

void ButtonMenuController::openOtherGames() { engine().openUrl(otherGamesLink); }

void ButtonMenuController::rateApp() {
    engine().openUrl(rateLink);
    PopupManager::writeInt(engine(), PopupManager::kRatedKey, PopupManager::kRatedMark);
}

void ButtonMenuController::loadWhenSaid() {
    // The request is cleared before the load, so later frames do not ask for it again.
    std::string name = std::exchange(pendingScene_, std::string());
    loadPending_ = false;
    engine().loadScene(name); // a name missing from the list loads nothing and says so in the log
}
