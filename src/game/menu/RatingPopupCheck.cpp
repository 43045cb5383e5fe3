#include "game/menu/RatingPopupCheck.h"

#include "engine/Engine.h"
#include "game/rating/PopupManager.h"

RatingPopupCheck* RatingPopupCheck::Instance = nullptr;

RatingPopupCheck::~RatingPopupCheck() {
    if (Instance == this) Instance = nullptr;
}

void RatingPopupCheck::awake() { Instance = this; }

void RatingPopupCheck::start() {
    if (!PopupManager::Instance) {
        engine().log("MenuInit: no popup manager; the rating popup is not offered");
        return;
    }
    PopupManager::Instance->countStart();
}
