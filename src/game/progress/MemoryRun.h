// A memory game's run as the progress keeps it: every step reached is kept as the record at once; a
// wrong answer ends the run as a round of the history; a run the player leaves (Back, the back key)
// after reaching a step is a round too, at that step and marked as left. A run left before its first
// step writes nothing.
#pragma once

#include "game/progress/Games.h"

class Engine;

namespace progress {

class MemoryRun {
  public:
    explicit MemoryRun(Game game) : game_(game) {}

    void stepReached(Engine& engine, int step);
    /// A wrong answer ended the run at `step`; the next run starts afresh.
    void ended(Engine& engine, int step);
    /// The player leaves the game: the run so far is a round when it reached a step. Said twice (the
    /// back key during the Back button's delay), it writes once.
    void left(Engine& engine);

  private:
    Game game_;
    int step_ = 0;
    bool stepped_ = false; ///< a step was reached since the run began
};

} // namespace progress
