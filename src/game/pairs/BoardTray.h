// The tray under the pairs board: a slot for each card of the chosen size, so the board's place never
// stands empty (before a deal, and as found pairs leave it). It follows the game menu's size, and hides
// while the settings panel stands fully in front of it (the largest tray would show below its edge).
#pragma once

#include "engine/core/Component.h"
#include "engine/drawing/Image.h"

#include <vector>

class PairsMenu;
class SpriteView;

class BoardTray final : public Component {
  public:
    std::vector<SpritePtr> trays; ///< by the size's place in the slider, 0 ("3x2") to 4 ("5x4")
    PairsMenu* menu = nullptr;
    SpriteView* trayView = nullptr;
    SceneObject* settingsPanel = nullptr;

    void update() override;
};
