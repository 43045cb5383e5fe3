// The history of finished rounds: the last 1,000, oldest first, and the text they are stored as.
//
// The stored text (JSON, one round a line):
//   {"version": 1, "rounds": [
//     {"game": "15", "day": "2026-12-24", "result": 31},
//     {"game": "Para", "day": "2026-12-24", "result": 0, "size": "4x3", "speed": 2, "won": false}
//   ]}
// "game" is the game's scene name, "day" the player's local date, "result" whole seconds or the step a
// run reached; "size", "speed" and "won" only where a game has them (pairs). A text that is not this
// shape, or that nests deeper than a round needs, is damaged; a round of an unknown shape is dropped.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace progress {

struct Round {
    std::string game; ///< the game's scene name
    std::string day;  ///< "YYYY-MM-DD", the player's local date
    int result = 0;   ///< whole seconds, or the step reached (pairs, lost: the seconds played)
    std::string size; ///< the board size ("4x3"), where the game has one
    float speed = 0;  ///< the speed chosen, where the game has one; 0: none
    bool won = true;  ///< false for a pairs round whose time ran out

    bool operator==(const Round&) const = default;
};

class History {
public:
    static constexpr std::size_t kMostRounds = 1000;

    /// Adds a finished round; past kMostRounds the oldest goes.
    void add(Round round);
    const std::deque<Round>& rounds() const { return rounds_; }
    /// The last `count` rounds of `game` (a scene name), oldest first.
    std::vector<Round> lastOf(const std::string& game, std::size_t count) const;

    std::string encode() const;
    /// Reads a stored text; nullopt when it is good (rounds of an unknown shape are dropped and counted
    /// in `dropped`), else why it is damaged.
    static std::optional<std::string> decode(const std::string& text, History& history, int& dropped);

private:
    std::deque<Round> rounds_;
};

} // namespace progress
