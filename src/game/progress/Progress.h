// Where the games hand in what a player did: a finished round goes into the history (saved at the end
// of the frame, as the preferences are) and, when it beats it, becomes the game's record.
#pragma once

#include "game/progress/Games.h"
#include "game/progress/History.h"

#include <string>

class Engine;

namespace progress {

struct Finished {
    Game game;
    int result = 0;   ///< whole seconds, or the step a run reached
    std::string size; ///< the pairs board ("4x3")
    float speed = 0;  ///< the pairs speed
    bool won = true;  ///< false: the pairs time ran out (no record)
    bool left = false; ///< a memory game's run the player left at the step it had reached
};

void roundFinished(Engine& engine, const Finished& round);
/// A round of a game with a result only (fifteen, picture, the memory games).
void roundFinished(Engine& engine, Game game, int result);
/// A memory game's run has reached `step`: the record keeps it at once (see MemoryRun for the run's
/// round in the history).
void stepReached(Engine& engine, Game game, int step);
/// The stored history, read from the engine's history store on first use.
const History& history(Engine& engine);

} // namespace progress
