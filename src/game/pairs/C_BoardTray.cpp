/*
 * Polls the menu's size to pick the tray's sprite; an index outside ml_Trays keeps the current
 * one.
 */
#include "game/pairs/C_BoardTray.h"

#include "engine/core/SceneObject.h"
#include "engine/drawing/SpriteView.h"
#include "game/pairs/C_ButtonControll.h"

void C_BoardTray::update() {
    if (!mc_Menu || !msr_Tray) return;
    const int size = mc_Menu->sizeIndex();
    if (size >= 0 && size < static_cast<int>(ml_Trays.size())) msr_Tray->sprite = ml_Trays[size];
    // Without a panel the tray stays visible.
    msr_Tray->visible = !m_SettingsPanel || m_SettingsPanel->localScale().y != 1.0f;
}
