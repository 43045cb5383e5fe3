// The game's fixed scene list, in the order of game/common/SceneIndex.h: 0 intro, 1 main menu ("Main",
// "main"), 2 pairs ("Para"), 3 memories ("memories"), 4 circles ("circle"), 5 number fifteen ("15"),
// 6 numbers ("Number"), 7 picture fifteen ("Picture"), 8 button menu ("ButtonMenu"),
// 9 progress ("Progress").
#pragma once

#include "engine/core/SceneList.h"
#include "game/common/GameSettings.h"

/// The scene list, with builders that read their store ids from `settings`.
SceneList makeSceneList(const GameSettings& settings);
/// Puts back the values that live for a whole run (the game's static fields), as a new run of the app
/// starts: the one place that lists them.
void resetRunState();
