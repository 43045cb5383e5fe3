// Scene 8, the button menu ("ButtonMenu"): a button per game, the other-games and rate buttons, a
// back button, and the rating popup that slides in from above when it is due.
#pragma once

#include "game/common/GameSettings.h"

class Engine;

void buildButtonMenuScene(Engine& engine, const GameSettings& settings);
