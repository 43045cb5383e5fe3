/*
 * Has the popup manager count this start of the menu, or just logs when the scene has none.
 */
#include "game/menu/RatingPopupCheck.h"

#include "engine/Engine.h"
#include "game/rating/PopupManager.h"

void RatingPopupCheck::start() {
    PopupManager* popups = engine().findComponent<PopupManager>();
    if (!popups) {
        engine().log("MenuInit: no popup manager; the rating popup is not offered");
        return;
    }
    popups->countStart();
}
