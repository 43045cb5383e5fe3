/*
 * Keeps the tray's sprite matched to the menu's board size, and hides it while the settings
 * panel's y scale is exactly 1.
 */
#include "game/pairs/BoardTray.h"

#include "engine/core/SceneObject.h"
#include "engine/drawing/SpriteView.h"
#include "game/pairs/PairsMenu.h"

void BoardTray::update() {
    if (!menu || !trayView) return;
    const int size = menu->sizeIndex();
    if (size >= 0 && size < static_cast<int>(trays.size())) trayView->sprite = trays[size];
    trayView->visible = !settingsPanel || settingsPanel->localScale().y != 1.0f;
}
