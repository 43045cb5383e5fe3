// The six games as the progress keeps them: the scene name a round is kept under, the name a player
// reads, what a round's result measures, the record's key beside the games' own stored values, and
// what to do for a first result.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <string>
#include <string_view>

namespace progress {

enum class Game { Fifteen, Picture, Pairs, Memories, Numbers, Circles };

enum class Measure {
    Seconds, ///< a time: lower is better
    Step,    ///< the step a run reached: higher is better
};

struct GameInfo {
    Game game;
    const char* scene;     ///< the game's scene name; a history round names its game by it
    const char* title;     ///< as a player reads it ("Fifteen")
    Measure measure;
    const char* recordKey; ///< the preference key of the record (pairs: the prefix of one key per size)
    const char* firstHint; ///< shown until the game has a result
    int wheelBadge;        ///< the game's badge on the wheel (art/menu/badge/N)
    Color colour;          ///< the game's own colour (assets/README.md)
};

/// In the order the records panel and the progress screen list them.
const std::array<GameInfo, 6>& games();
const GameInfo& info(Game game);
/// The game a history round names, or nullptr for a name no game has.
const GameInfo* byScene(std::string_view scene);

} // namespace progress
