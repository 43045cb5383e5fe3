/*
 * Turns the history into bars for one game and chooses the scale they stand on. chartOf gathers
 * the newest matching rounds, takes the scale's top from the highest of them through scaleTop, and
 * divides each result by it. pairsSizesPlayed ranks the board sizes that such a chart can be made
 * for.
 */
#include "game/progress/Chart.h"

#include "game/progress/Records.h"

#include <algorithm>
#include <array>
#include <map>

namespace progress {

namespace {

bool charted(const Round& round, const GameInfo& game, const std::string& size) {
    return round.game == game.scene && (game.game != Game::Pairs || round.size == size);
}

} // namespace

Chart chartOf(const History& history, const GameInfo& game, const std::string& size) {
    Chart chart;
    chart.size = game.game == Game::Pairs ? size : std::string();
    std::vector<Round> rounds;
    // rounds() returns a new vector at each call, so one copy is kept: both ends of the loop must
    // belong to the same vector.
    const std::vector<Round> all = history.rounds();
    for (auto round = all.rbegin(); round != all.rend() && rounds.size() < Chart::kMostBars; ++round)
        if (charted(*round, game, chart.size)) rounds.push_back(*round);
    // The rounds were gathered newest first so that the limit drops the oldest; the bars need them
    // oldest first.
    std::reverse(rounds.begin(), rounds.end());
    if (rounds.empty()) return chart;

    int highest = 0;
    for (const Round& round : rounds)
        highest = std::max(highest, round.result);
    // scaleTop gives at least 5, so the division below is defined even when each result is 0.
    // Results of 47 s and 150 s get a top of 180 and heights of about 0.26 and 0.83.
    chart.top = scaleTop(highest, game.measure);
    for (const Round& round : rounds)
        chart.bars.push_back(
            {round.result, static_cast<float>(round.result) / static_cast<float>(chart.top), !round.won});
    return chart;
}

std::vector<std::string> pairsSizesPlayed(const History& history) {
    struct Played {
        int rounds = 0;
        std::size_t last = 0;
    };
    std::map<std::string, Played> played;
    const std::vector<Round> all = history.rounds();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].game == info(Game::Pairs).scene && !all[i].size.empty()) {
            ++played[all[i].size].rounds;
            played[all[i].size].last = i;
        }
    std::vector<std::string> sizes;
    for (const auto& [size, count] : played)
        sizes.push_back(size);
    // Sizes played 3x2, 4x3, 4x3, 3x2 have two rounds each; 3x2 comes first, as its last index is
    // 3 against 2. Two sizes cannot share a last index, so the order is fully settled.
    std::sort(sizes.begin(), sizes.end(), [&](const std::string& a, const std::string& b) {
        const Played &pa = played[a], &pb = played[b];
        return pa.rounds != pb.rounds ? pa.rounds > pb.rounds : pa.last > pb.last;
    });
    return sizes;
}

int scaleTop(int highest, Measure measure) {
    // Values whose text is short: 30 s, 2 min, 15 min, 1 h; 5, 10, 20 steps.
    static constexpr std::array<int, 16> kTimes{10,  20,   30,   60,   120,  180,   300,   600,
                                                900, 1200, 1800, 3600, 7200, 18000, 36000, 86400};
    static constexpr std::array<int, 9> kSteps{5, 10, 15, 20, 25, 30, 40, 50, 60};
    const int wanted = std::max(highest, 1);
    if (measure == Measure::Seconds) {
        for (int top : kTimes)
            if (top >= wanted) return top;
        // Rounds up to a multiple of 86400: 90000 s gives 172800, two days.
        return (wanted + 86399) / 86400 * 86400; // whole days of play
    }
    for (int top : kSteps)
        if (top >= wanted) return top;
    // Past the table the top goes up in twenties: 61 steps give 80.
    return (wanted + 19) / 20 * 20;
}

std::string resultText(int result, Measure measure, const MessageCatalogue& words) {
    if (measure == Measure::Seconds) return secondsText(result, words);
    return words.trn("%d step", "%d steps", result);
}

} // namespace progress
