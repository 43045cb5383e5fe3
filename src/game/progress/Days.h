// The days a player played, from the history: how many in a row up to today, and how many in all.
#pragma once

#include "game/progress/History.h"

#include <optional>
#include <string>

namespace progress {

/// Days since 1970-01-01 of a "YYYY-MM-DD" date; nullopt when it is not one.
std::optional<long> dayNumber(const std::string& day);

struct DaysPlayed {
    int inARow = 0; ///< days in a row ending today, or yesterday when today has no round yet
    int inAll = 0;  ///< different days with a round
};

DaysPlayed daysPlayed(const History& history, const std::string& today);

} // namespace progress
