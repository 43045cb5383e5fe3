#include "game/scenes/SceneTable.h"

SceneList makeSceneList(const GameSettings& /*settings*/) {
    SceneList scenes;
    return scenes;
}

void resetRunState() {}
