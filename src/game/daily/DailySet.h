// Today's set: three of the six games, chosen from the local date alone, so every player gets the same
// three on the same day and a new three at midnight. Days come in pairs: the first day of a pair draws
// three games, the second plays the other three, so over any run of days each game comes up on about
// half of them. The pairs game plays at one board and speed drawn the same way.
#pragma once

#include "game/progress/Games.h"

#include <array>
#include <optional>
#include <string>

namespace daily {

inline constexpr std::size_t kGamesInASet = 3;

struct DailySet {
    std::string day; ///< "YYYY-MM-DD"
    std::array<progress::Game, kGamesInASet> games{};
    std::string pairsSize; ///< the pairs board ("4x3"), whether or not pairs is in the set
    float pairsSpeed = 1;  ///< 0.5, 1 or 2

    bool operator==(const DailySet&) const = default;
};

/// The set of `day` ("YYYY-MM-DD"); nullopt when it is not a date.
std::optional<DailySet> setOf(const std::string& day);

} // namespace daily
