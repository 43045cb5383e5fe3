/*
 * Registers itself as Instance in awake and leaves the decision to PopupManager in start, which
 * only logs when there is no manager.
 */
#include "game/menu/MenuInit.h"

#include "engine/Engine.h"
#include "game/rating/PopupManager.h"

MenuInit* MenuInit::Instance = nullptr;

MenuInit::~MenuInit() {
    if (Instance == this) Instance = nullptr;
}

void MenuInit::awake() { Instance = this; }

void MenuInit::start() {
    if (!PopupManager::Instance) {
        engine().log("MenuInit: no popup manager; the rating popup is not offered");
        return;
    }
    PopupManager::Instance->ShowRate();
}
