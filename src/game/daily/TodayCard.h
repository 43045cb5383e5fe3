// What the card over a game of today's set shows when its round ends: the game's points and the rule
// that gave them, and on the last card the day's result. The scenes draw it (scenes/TodayCardBuilder);
// the run hands them this and what "Next" does.
#pragma once

#include "game/progress/Games.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class Engine;

namespace daily {

struct TodayCard {
    progress::Game game = progress::Game::Fifteen;
    int points = 0;
    std::string rule;   ///< the small print: how the points were given
    int number = 1;     ///< the game's place in the set, 1 to 3
    bool last = false;  ///< the set is done: the card shows the day's result
    std::vector<std::pair<progress::Game, int>> results; ///< the last card: each game and its points
    int total = 0;      ///< the last card: the day's score, of 300
};

/// Builds the card in the current scene; `next` runs when the player presses "Next".
using CardBuilder = void (*)(Engine& engine, const TodayCard& card, std::function<void()> next);

} // namespace daily
