#include "game/progress/CardTexts.h"

#include "engine/core/Preferences.h"
#include "game/progress/Chart.h"
#include "game/progress/Records.h"

namespace progress {

namespace {

bool better(int a, int b, Measure measure) {
    return measure == Measure::Seconds ? a < b : a > b;
}

std::string stepOrTime(const char* word, int result, Measure measure) {
    return measure == Measure::Seconds ? std::string(word) + " " + secondsText(result)
                                       : std::string(word) + " step " + std::to_string(result);
}

} // namespace

std::optional<int> bestResult(const Preferences& prefs, const History& history, Game game,
                              const std::string& size) {
    const GameInfo& about = info(game);
    std::optional<int> best;
    if (game != Game::Pairs)
        best = record(prefs, game);
    else if (!size.empty() && prefs.hasKey(pairsKey(size)))
        best = prefs.getInt(pairsKey(size), 0);
    for (const Round& round : history.rounds()) {
        if (round.game != about.scene || !round.won || (game == Game::Pairs && round.size != size)) continue;
        if (about.measure == Measure::Step && round.result <= 0) continue;
        if (!best || better(round.result, *best, about.measure)) best = round.result;
    }
    return best;
}

CardTexts cardTexts(const Preferences& prefs, const History& history, Game game, const std::string& size) {
    const GameInfo& about = info(game);
    CardTexts texts;
    const std::optional<int> best = bestResult(prefs, history, game, size);
    if (best) {
        texts.record = stepOrTime("Best", *best, about.measure);
    } else if (game == Game::Pairs && size.empty() && !pairsBestWords(prefs).empty()) {
        texts.record = pairsBestWords(prefs); // no round kept: the largest board the records know
    } else if (game == Game::Fifteen && !recordWords(prefs, game).empty()) {
        std::string words = recordWords(prefs, game); // wins from before the fastest time was kept
        words[0] = 'W';
        texts.record = words;
    } else {
        texts.record = "No record yet";
    }

    const Chart chart = chartOf(history, about, size);
    if (!chart.bars.empty()) {
        const Bar& last = chart.bars.back();
        texts.last = last.lost ? "Last: out of time" : stepOrTime("Last", last.result, about.measure);
    }
    return texts;
}

} // namespace progress
