#include "game/progress/Records.h"

#include "engine/Engine.h"
#include "engine/core/NumberFormat.h"

#include <cmath>

namespace progress {

namespace {
const std::string kPairsPointsKey = "AllPoints";
const std::string kLongestFifteenKey = "time";
}

const std::array<const char*, 5>& pairsSizes() {
    static const std::array<const char*, 5> sizes{"3x2", "4x2", "4x3", "4x4", "5x4"};
    return sizes;
}

std::string pairsKey(const std::string& size) { return std::string(info(Game::Pairs).recordKey) + size; }

std::optional<int> record(const Preferences& prefs, Game game) {
    const char* key = info(game).recordKey;
    if (game == Game::Pairs || !prefs.hasKey(key)) return std::nullopt;
    const int kept = prefs.getInt(key, 0);
    if (info(game).measure == Measure::Step && kept <= 0) return std::nullopt; // step 0: no step reached
    return kept;
}

void keepRecord(Preferences& prefs, Game game, int result, const std::string& size) {
    const GameInfo& about = info(game);
    const std::string key = game == Game::Pairs ? pairsKey(size) : std::string(about.recordKey);
    if (game == Game::Pairs && size.empty()) return;
    if (about.measure == Measure::Step && result <= 0) return; // a run that reached no step sets nothing
    if (!prefs.hasKey(key)) {
        prefs.setInt(key, result);
        return;
    }
    const int kept = prefs.getInt(key, 0);
    const bool better = about.measure == Measure::Seconds ? result < kept : result > kept;
    if (better) prefs.setInt(key, result);
}

std::string secondsText(int seconds) {
    std::string text;
    if (seconds < 60) {
        text = std::to_string(seconds) + " s";
    } else if (seconds < 3600) {
        text = std::to_string(seconds / 60) + " min";
        if (seconds % 60) text.append(" ").append(std::to_string(seconds % 60)).append(" s");
    } else {
        text = std::to_string(seconds / 3600) + " h";
        if (seconds / 60 % 60) text.append(" ").append(std::to_string(seconds / 60 % 60)).append(" min");
    }
    return text;
}

std::string pairsPointsWords(const Preferences& prefs) {
    const float points = prefs.getFloat(kPairsPointsKey, 0.0f);
    return std::isfinite(points) && points > 0.0f ? formatFloat(points) + " points" : std::string();
}

std::string pairsBestWords(const Preferences& prefs) {
    // The largest board cleared tells the most.
    for (auto size = pairsSizes().rbegin(); size != pairsSizes().rend(); ++size) {
        const std::string key = pairsKey(*size);
        if (prefs.hasKey(key)) return std::string(*size) + " in " + secondsText(prefs.getInt(key, 0));
    }
    return {};
}

std::string recordWords(const Preferences& prefs, Game game) {
    if (game == Game::Pairs) {
        const std::string points = pairsPointsWords(prefs), best = pairsBestWords(prefs);
        return points.empty() || best.empty() ? points + best : points + ", " + best;
    }
    const std::optional<int> best = record(prefs, game);
    // Wins from before the fastest time was kept left only the game's own longest time: a time won in.
    if (!best && game == Game::Fifteen && prefs.getInt(kLongestFifteenKey, 0) > 0)
        return "won in " + secondsText(prefs.getInt(kLongestFifteenKey, 0));
    if (!best) return {};
    return info(game).measure == Measure::Seconds ? "best " + secondsText(*best) : "best step " + std::to_string(*best);
}

std::string recordLine(const Preferences& prefs, Game game) {
    const std::string words = recordWords(prefs, game);
    return std::string(info(game).title) + ": " + (words.empty() ? "no game yet" : words);
}

} // namespace progress
