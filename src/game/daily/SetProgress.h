// How far a day's set has come, read from the history: each game's points once a round of it was played
// in the set that day (its first such round counts; a memory run the player left is no round of the
// set), and whether the day's set is kept as finished.
#pragma once

#include "game/daily/DailySet.h"
#include "game/progress/History.h"

#include <array>
#include <optional>

namespace daily {

struct SetProgress {
    std::array<std::optional<int>, kGamesInASet> points;
    bool finished = false; ///< the history holds the day's set round

    /// The first game not yet played, or kGamesInASet when all are.
    std::size_t nextGame() const;
    int total() const;
};

SetProgress progressOf(const progress::History& history, const DailySet& set);
/// The set round of the day's three games and their points (all three played).
progress::SetRound setRoundOf(const DailySet& set, const SetProgress& progress);

} // namespace daily
