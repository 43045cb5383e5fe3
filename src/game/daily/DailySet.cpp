#include "game/daily/DailySet.h"

#include "game/progress/Days.h"
#include "game/progress/Records.h"

#include <algorithm>
#include <cstdint>

namespace daily {

namespace {

/// A fixed mix of bits (splitmix64): the same day gives the same numbers on every machine and build.
std::uint64_t mixed(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

/// The six games in an order drawn from `seed` (Fisher-Yates, one mixed number a swap).
std::array<progress::Game, 6> shuffled(std::uint64_t seed) {
    std::array<progress::Game, 6> order{};
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = progress::games()[i].game;
    for (std::size_t i = order.size() - 1; i > 0; --i) {
        seed = mixed(seed);
        std::swap(order[i], order[seed % (i + 1)]);
    }
    return order;
}

// Kept apart so that the board and speed do not follow from the games drawn.
constexpr std::uint64_t kGamesSalt = 0x5E7;
constexpr std::uint64_t kOrderSalt = 0x0DE5;
constexpr std::uint64_t kPairsSalt = 0xCA4D;

} // namespace

std::optional<DailySet> setOf(const std::string& day) {
    const std::optional<long> number = progress::dayNumber(day);
    if (!number) return std::nullopt;
    const auto today = static_cast<std::uint64_t>(*number);
    // The pair of days draws one order; its first day takes the first three games, its second the rest.
    const std::array<progress::Game, 6> order = shuffled(mixed(today / 2) ^ kGamesSalt);
    DailySet set;
    set.day = day;
    const std::size_t first = today % 2 == 0 ? 0 : kGamesInASet;
    std::copy_n(order.begin() + static_cast<long>(first), kGamesInASet, set.games.begin());
    // The day's own order of play, so that the second day of a pair does not start where the first ended.
    std::uint64_t turn = mixed(today ^ kOrderSalt);
    for (std::size_t i = kGamesInASet - 1; i > 0; --i) {
        turn = mixed(turn);
        std::swap(set.games[i], set.games[turn % (i + 1)]);
    }
    const std::uint64_t pairs = mixed(today ^ kPairsSalt);
    // The three middle boards: the smallest is over too soon to compare, the largest too long for a set.
    set.pairsSize = progress::pairsSizes()[1 + pairs % 3];
    static constexpr float kSpeeds[] = {0.5f, 1.0f, 2.0f};
    set.pairsSpeed = kSpeeds[(pairs / 3) % 3];
    return set;
}

} // namespace daily
