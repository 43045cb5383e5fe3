// One game's card on the progress screen: its badge, its name, its best and its last result (each text
// in a box of its own), and its chart in a well. The pairs card charts one board size at a time, the
// size with most rounds first, shown on a tab over the chart; a press on the chart turns to the next
// size played. Nothing on a card moves unless pressed.
#pragma once

#include "game/progress/Games.h"

class Engine;
class SceneObject;

/// The card of `game`, `top` pixels from the canvas's top.
void buildProgressCard(Engine& engine, SceneObject& canvas, const progress::GameInfo& game, float top);
