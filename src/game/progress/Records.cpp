#include "game/progress/Records.h"

#include "engine/Engine.h"
#include "engine/core/NumberFormat.h"
#include "engine/text/Translator.h"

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

std::string secondsText(int seconds, const MessageCatalogue& words) {
    // TRANSLATORS: "%d s", "%d min" and "%d h" are short units of a time: "2 min 5 s".
    auto in = [](const std::string& unit, int count) { return fillIn(unit, {std::to_string(count)}); };
    std::string text;
    if (seconds < 60) {
        text = in(words.tr("%d s"), seconds);
    } else if (seconds < 3600) {
        text = in(words.tr("%d min"), seconds / 60);
        if (seconds % 60) text.append(" ").append(in(words.tr("%d s"), seconds % 60));
    } else {
        text = in(words.tr("%d h"), seconds / 3600);
        if (seconds / 60 % 60) text.append(" ").append(in(words.tr("%d min"), seconds / 60 % 60));
    }
    return text;
}

std::string pairsPointsWords(const Preferences& prefs, const MessageCatalogue& words) {
    const float points = prefs.getFloat(kPairsPointsKey, 0.0f);
    if (!std::isfinite(points) || points <= 0.0f) return {};
    // English says "points" whatever the count; other languages take the count's own form.
    const long whole = points < 2e9f ? static_cast<long>(points) : 2000000000L;
    return fillIn(words.translate("%s points", "%s points", static_cast<unsigned long>(whole)),
                  {formatFloat(points)});
}

std::string pairsBestWords(const Preferences& prefs, const MessageCatalogue& words) {
    // The largest board cleared tells the most.
    for (auto size = pairsSizes().rbegin(); size != pairsSizes().rend(); ++size) {
        const std::string key = pairsKey(*size);
        // TRANSLATORS: a pairs board's size and its fastest clear: "4x3 in 21 s".
        if (prefs.hasKey(key)) return fillIn(words.tr("%s in %s"), {*size, secondsText(prefs.getInt(key, 0), words)});
    }
    return {};
}

std::string recordWords(const Preferences& prefs, Game game, const MessageCatalogue& words) {
    if (game == Game::Pairs) {
        const std::string points = pairsPointsWords(prefs, words), best = pairsBestWords(prefs, words);
        return points.empty() || best.empty() ? points + best : points + ", " + best;
    }
    const std::optional<int> best = record(prefs, game);
    // Wins from before the fastest time was kept left only the game's own longest time: a time won in.
    if (!best && game == Game::Fifteen && prefs.getInt(kLongestFifteenKey, 0) > 0)
        return fillIn(words.tr("won in %s"), {secondsText(prefs.getInt(kLongestFifteenKey, 0), words)});
    if (!best) return {};
    // TRANSLATORS: a record, after "Fifteen: " on the records panel: the fastest time, the highest step.
    return info(game).measure == Measure::Seconds ? fillIn(words.tr("best %s"), {secondsText(*best, words)})
                                                   : fillIn(words.tr("best step %d"), {std::to_string(*best)});
}

std::string recordLine(const Preferences& prefs, Game game, const MessageCatalogue& words) {
    const std::string record = recordWords(prefs, game, words);
    // TRANSLATORS: a game's name and its record on the records panel: "Fifteen: best 31 s".
    return fillIn(words.tr("%s: %s"), {words.tr(info(game).title), record.empty() ? words.tr("no game yet") : record});
}

} // namespace progress
