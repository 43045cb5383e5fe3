// Scene 0, the intro: the game's logo over its backdrop for three seconds (a tap skips it), then the
// main menu. It also builds what lives for the whole run: the sound player and the rate-us window.
#pragma once

#include "game/common/GameSettings.h"

class Engine;

void buildIntroScene(Engine& engine, const GameSettings& settings);
