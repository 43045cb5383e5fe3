// The history of finished rounds: the last 1,000, oldest first, and the text they are stored as.
//
// The stored text (JSON, one round a line):
//   {"version": 1, "rounds": [
//     {"game": "15", "day": "2026-12-24", "result": 31},
//     {"game": "Para", "day": "2026-12-24", "result": 0, "size": "4x3", "speed": 2, "won": false}
//   ]}
// "game" is the game's scene name, "day" the player's local date, "result" whole seconds or the step a
// run reached; "size", "speed" and "won" only where a game has them (pairs); "left": true on a memory
// game's run that the player left before a wrong answer ended it. A text that is not this shape, or that
// nests deeper than any version's rounds should, is damaged. A round this version cannot read (a newer
// version's game or field values) is kept as it stands, in its place, and written back; other members of
// the document are kept too. Only the rounds read are shown.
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
    bool left = false; ///< a memory game's run left by the player at the step it had reached

    bool operator==(const Round&) const = default;
};

class History {
public:
    static constexpr std::size_t kMostRounds = 1000;

    /// Adds a finished round; past kMostRounds the oldest entry goes, read or kept.
    void add(Round round);
    /// The rounds this version reads, oldest first.
    std::vector<Round> rounds() const;
    /// The last `count` rounds of `game` (a scene name), oldest first.
    std::vector<Round> lastOf(const std::string& game, std::size_t count) const;

    std::string encode() const;
    /// Reads a stored text; nullopt when it is good (rounds this version cannot read are kept as they
    /// stand and counted in `unread`), else why it is damaged.
    static std::optional<std::string> decode(const std::string& text, History& history, int& unread);

private:
    /// A round, and for one from the stored text that text as it stood (written back unchanged, so a
    /// newer version's fields survive); `round` is empty when this version cannot read it.
    struct Entry {
        std::optional<Round> round;
        std::string stored;
    };
    void addEntry(Entry entry);

    std::deque<Entry> entries_;
    std::string otherMembers_; ///< the document's members besides "version" and "rounds", as a JSON object
};

} // namespace progress
