// A game's chart on the progress screen: its last 30 results as bars on a scale from 0 to a round value
// at or above the highest result (a time lower is better, a step higher). Pairs are charted one board
// size at a time: a time on a 3x2 board says nothing beside one on a 5x4. A pairs round lost to the
// clock stands at the time it was played and is drawn as lost.
#pragma once

#include "engine/text/MessageCatalogue.h"
#include "game/progress/Games.h"
#include "game/progress/History.h"

#include <cstddef>
#include <string>
#include <vector>

namespace progress {

struct Bar {
    int result = 0;
    float height = 0; ///< 0..1 of the scale's height
    bool lost = false;
};

struct Chart {
    static constexpr std::size_t kMostBars = 30;
    std::vector<Bar> bars; ///< oldest first; the last is the latest round
    int top = 0;           ///< the scale's top value (0 when there are no bars)
    std::string size;      ///< pairs: the board size charted
};

/// The chart of `game`; for pairs, of the board `size`.
Chart chartOf(const History& history, const GameInfo& game, const std::string& size = {});

/// The pairs board sizes with rounds in the history, the size with most rounds first (ties: the one
/// played last first).
std::vector<std::string> pairsSizesPlayed(const History& history);

/// The scale's top for a highest result of `highest`: a round value at or above it.
int scaleTop(int highest, Measure measure);
/// A result with its unit, as the scale and the card write it: "150 s", "2 min", "10 steps".
std::string resultText(int result, Measure measure, const MessageCatalogue& words = untranslated());

} // namespace progress
