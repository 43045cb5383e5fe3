// What a game's card on the progress screen writes beside its chart: the best result and the last one
// (pairs: of the board charted). The best is the better of the record kept in the preferences and
// the best round of the history, so a card still tells the truth when either file was lost; neither is
// ever rewritten from the other. A memory game's run that reached step 0 is no record.
#pragma once

#include "engine/text/MessageCatalogue.h"
#include "game/progress/Games.h"
#include "game/progress/History.h"

#include <optional>
#include <string>

class Preferences;

namespace progress {

/// The best result of `game` (for pairs, of the board `size`) from the record and the history.
std::optional<int> bestResult(const Preferences& prefs, const History& history, Game game,
                              const std::string& size = {});

struct CardTexts {
    std::string record; ///< "Best 31 s", "Best step 6", "4x3 in 21 s", or "No record yet"
    std::string last;   ///< "Last 47 s", "Last step 4", "Last: out of time"; empty before a round
};

/// The card's texts for `game`; for pairs, about the board `size` charted (empty: none charted); in the
/// language of `words`.
CardTexts cardTexts(const Preferences& prefs, const History& history, Game game, const std::string& size = {},
                    const MessageCatalogue& words = untranslated());

} // namespace progress
