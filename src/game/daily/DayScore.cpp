#include "game/daily/DayScore.h"

#include "engine/text/Translator.h"
#include "game/progress/Records.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace daily {

namespace {

constexpr int kParFactor = 4; ///< the time that gives 0 points, in pars

/// The pairs board's pairs ("4x3": 6).
int pairsOn(const std::string& size) {
    int columns = 0, rows = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &columns, &rows) != 2 || columns < 1 || rows < 1 || columns > 10 ||
        rows > 10)
        return 6;
    return columns * rows / 2;
}

} // namespace

int parSeconds(progress::Game game, const std::string& size) {
    switch (game) {
    case progress::Game::Fifteen: return 90;
    case progress::Game::Picture: return 120;
    case progress::Game::Pairs: return 3 * pairsOn(size); // three seconds a pair
    default: return 0;
    }
}

int pointsOf(progress::Game game, const progress::Round& round) {
    if (progress::info(game).measure == progress::Measure::Step)
        return std::clamp(round.result * kPointsPerStep, 0, kMostPoints);
    if (!round.won) return 0;
    const int par = parSeconds(game, round.size);
    if (round.result <= par) return kMostPoints;
    const int zeroAt = par * kParFactor;
    if (round.result >= zeroAt) return 0;
    // Evenly from 100 at the par to 0 at four times it, rounded to the nearest point.
    const double share = static_cast<double>(zeroAt - round.result) / static_cast<double>(zeroAt - par);
    return static_cast<int>(std::lround(share * kMostPoints));
}

std::string ruleText(progress::Game game, const std::string& size, const MessageCatalogue& words) {
    if (progress::info(game).measure == progress::Measure::Step)
        // TRANSLATORS: the points for each step a game reaches and the most it gives: "10 points a step, 100 at most".
        return fillIn(words.tr("%d points a step, %d at most"),
                      {std::to_string(kPointsPerStep), std::to_string(kMostPoints)});
    const int par = parSeconds(game, size);
    // TRANSLATORS: full points up to a time, none from a longer one: "100 at 1 min 30 s or less, 0 at 6 min".
    return fillIn(words.tr("%d at %s or less, 0 at %s"),
                  {std::to_string(kMostPoints), progress::secondsText(par, words),
                   progress::secondsText(par * kParFactor, words)});
}

} // namespace daily
