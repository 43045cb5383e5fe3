// The rate-us window (root "RateUs", its stars "0" to "4", "Ok" and "Exit"), made once in the intro
// beside the sound player; it survives scene loads.
#pragma once

#include "game/common/GameSettings.h"

class Engine;
class SceneObject;

SceneObject& buildRateUs(Engine& engine, const GameSettings& settings);
