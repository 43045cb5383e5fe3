// A finished set of the day as the history keeps it, a round of its own kind:
//   {"kind": "set", "day": "2027-02-01", "games": ["15", "Para", "circle"], "points": [80, 0, 50]}
// "games" are the games' scene names in the order played, "points" each game's 0 to 100. A version that
// does not know the kind keeps the line as it stands.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace progress {

struct SetRound {
    std::string day;                ///< "YYYY-MM-DD"
    std::vector<std::string> games; ///< scene names, in the order played
    std::vector<int> points;        ///< one for each game, 0 to 100

    int total() const;
    bool operator==(const SetRound&) const = default;
};

/// A stored set round; nullopt when `entry` is not one this version reads.
std::optional<SetRound> readSetRound(const nlohmann::ordered_json& entry);
nlohmann::ordered_json setRoundJson(const SetRound& set);

} // namespace progress
