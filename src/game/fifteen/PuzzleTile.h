// The look of one fifteen-puzzle tile: a selection shrinks it towards nothing and raises it in the draw
// order, an unselection grows it back to local scale 1. Which tile moves and where is the games' business.
// Both boards hang their tiles under an object that carries the board's scale, so local scale 1 is a
// tile's rest scale on either board.
#pragma once

#include "engine/core/Component.h"

class PuzzleTile final : public Component {
  public:
    /// Shrinks the tile towards (0, 0, 0) and draws it at order 3.
    void select();
    /// Grows the tile back towards (1, 1, 1) and draws it at order 2.
    void unselect();

  private:
    /// Moves the local scale towards its target by 10 units a second; every call runs its own routine,
    /// and routines started on one tile run side by side.
    Routine scaleSteps(bool type);
};
