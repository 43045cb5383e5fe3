// What a game's round in today's set is worth: 0 to 100 points by one rule a game, the same every day,
// and written on the set's card in small print. A timed game gives 100 at or under its par time, falling
// evenly to 0 at four times the par; a pairs board lost to the clock gives 0. A step game gives so many
// points a step, 100 at most. The day's score is the sum of its three games, out of 300.
#pragma once

#include "engine/text/MessageCatalogue.h"
#include "game/progress/Games.h"
#include "game/progress/History.h"

#include <string>

namespace daily {

inline constexpr int kMostPoints = 100;
inline constexpr int kPointsPerStep = 10;

/// The par time of `game` in whole seconds (pairs: of the board `size`); 0 for a step game.
int parSeconds(progress::Game game, const std::string& size = {});
/// The points of a finished round of `game`.
int pointsOf(progress::Game game, const progress::Round& round);
/// The rule as the card's small print writes it: "100 at 1 min 30 s or less, 0 at 6 min".
std::string ruleText(progress::Game game, const std::string& size = {},
                     const MessageCatalogue& words = untranslated());

} // namespace daily
