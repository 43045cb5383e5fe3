/*
 * Writes the best and last result for a game's card. bestResult starts from the stored record and
 * lets won rounds of the history improve on it; cardTexts puts that into words and falls back to
 * older kinds of record when no best is found. The last result comes from the same chart that the
 * card draws, so text and bars agree.
 */
#include "game/progress/CardTexts.h"

#include "engine/core/Preferences.h"
#include "engine/core/Utf8.h"
#include "engine/text/Translator.h"
#include "game/progress/Chart.h"
#include "game/progress/Records.h"

namespace progress {

namespace {

// A tie is not better, so an equal result leaves the best as it was.
bool better(int a, int b, Measure measure) {
    return measure == Measure::Seconds ? a < b : a > b;
}

/// `time` ("Best %s") or `step` ("Best step %d") with the result filled in.
std::string stepOrTime(const std::string& time, const std::string& step, int result, Measure measure,
                       const MessageCatalogue& words) {
    return measure == Measure::Seconds ? fillIn(time, {secondsText(result, words)})
                                       : fillIn(step, {std::to_string(result)});
}

} // namespace

// With a record of 40 s, a won round of 31 s and a lost one of 20 s, the answer is 31: the lost
// round is passed over. Empty when neither source has a result that counts.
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

CardTexts cardTexts(const Preferences& prefs, const History& history, Game game, const std::string& size,
                    const MessageCatalogue& words) {
    const GameInfo& about = info(game);
    CardTexts texts;
    const std::optional<int> best = bestResult(prefs, history, game, size);
    if (best) {
        texts.record = stepOrTime(words.tr("Best %s"), words.tr("Best step %d"), *best, about.measure, words);
    } else if (game == Game::Pairs && size.empty() && !pairsBestWords(prefs, words).empty()) {
        texts.record = pairsBestWords(prefs, words); // no round kept: the largest board the records know
    } else if (game == Game::Fifteen && !recordWords(prefs, game, words).empty()) {
        texts.record = withCapitalStart(recordWords(prefs, game, words)); // wins from before the fastest time was kept
    } else {
        texts.record = words.tr("No record yet");
    }

    const Chart chart = chartOf(history, about, size);
    if (!chart.bars.empty()) {
        // The bars run oldest first, so the back one is the latest round. For pairs it is the
        // latest on the charted board, not on whichever board was played last.
        const Bar& last = chart.bars.back();
        texts.last = last.lost ? words.tr("Last: out of time")
                               : stepOrTime(words.tr("Last %s"), words.tr("Last step %d"), last.result, about.measure,
                                            words);
    }
    return texts;
}

} // namespace progress
