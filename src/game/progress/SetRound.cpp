/*
 * Converts a set round to and from its JSON entry. Reading is strict: one field of the wrong type,
 * range or length rejects the whole entry, while members besides the four are ignored. Writing
 * does not apply these checks.
 */
#include "game/progress/SetRound.h"

#include "game/progress/Days.h"
#include "game/progress/Games.h"

#include <numeric>
#include <set>

namespace progress {

namespace {
constexpr std::size_t kMostGames = 6;
constexpr int kMostPoints = 100;
} // namespace

// At most 600 for a set that readSetRound accepted, six games of 100 each; 0 without points.
int SetRound::total() const { return std::accumulate(points.begin(), points.end(), 0); }

std::optional<SetRound> readSetRound(const nlohmann::ordered_json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto kind = entry.find("kind"), day = entry.find("day");
    const auto games = entry.find("games"), points = entry.find("points");
    if (kind == entry.end() || *kind != "set") return std::nullopt;
    // The string check must come first, since get_ref throws on another type.
    if (day == entry.end() || !day->is_string() || !dayNumber(day->get_ref<const std::string&>()))
        return std::nullopt;
    // Games and points pair up by index, so three games with two points are refused.
    if (games == entry.end() || points == entry.end() || !games->is_array() || !points->is_array() ||
        games->empty() || games->size() > kMostGames || games->size() != points->size())
        return std::nullopt;
    SetRound set;
    set.day = day->get<std::string>();
    std::set<std::string> seen;
    for (const auto& game : *games) {
        if (!game.is_string() || !byScene(game.get_ref<const std::string&>())) return std::nullopt;
        if (!seen.insert(game.get<std::string>()).second) return std::nullopt; // a game twice: not a set
        set.games.push_back(game.get<std::string>());
    }
    for (const auto& value : *points) {
        // Compared as long long before narrowing: 4294967396 is refused here, where a 32-bit int
        // could wrap it to 100.
        if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > kMostPoints)
            return std::nullopt;
        set.points.push_back(value.get<int>());
    }
    return set;
}

nlohmann::ordered_json setRoundJson(const SetRound& set) {
    return {{"kind", "set"}, {"day", set.day}, {"games", set.games}, {"points", set.points}};
}

} // namespace progress
