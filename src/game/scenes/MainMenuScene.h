// Scene 1, the main menu: the game wheel with one panel per game, the opening animation's elements,
// the leader, site and rate buttons, the leader panel, and the entries of the button menu and of the
// cross-promoted app.
#pragma once

#include "game/common/GameSettings.h"

class Engine;

void buildMainMenuScene(Engine& engine, const GameSettings& settings);
