// The games' records, kept in the preferences beside the games' own values under keys of their own:
// the fastest solve of the two fifteen games, the fastest cleared board of each pairs size, the highest
// step of the three memory games. The number fifteen game's "time" (its longest time) and the pairs
// total "AllPoints" stay as those games keep them; the records only read "AllPoints".
#pragma once

#include "engine/text/MessageCatalogue.h"
#include "game/progress/Games.h"

#include <array>
#include <optional>
#include <string>

class Preferences;

namespace progress {

/// The pairs board sizes, smallest first.
const std::array<const char*, 5>& pairsSizes();
/// The key of the fastest cleared pairs board of `size` ("PairsBest4x3").
std::string pairsKey(const std::string& size);

/// The record of a game with one record (fifteen, picture, the memory games); nullopt when none (a
/// memory game's step 0 is none: no step was reached).
std::optional<int> record(const Preferences& prefs, Game game);
/// A finished round's result: keeps it when it beats the record. `size` names a pairs board.
void keepRecord(Preferences& prefs, Game game, int result, const std::string& size = {});

// The words below are in the language of `words` (English when left out).

/// A time as a player reads it: "31 s", "2 min 5 s", "1 h 3 min".
std::string secondsText(int seconds, const MessageCatalogue& words = untranslated());
/// The pairs total in words ("350 points"); empty when nothing was won yet.
std::string pairsPointsWords(const Preferences& prefs, const MessageCatalogue& words = untranslated());
/// The fastest clear of the largest pairs board cleared ("4x3 in 21 s"); empty when none.
std::string pairsBestWords(const Preferences& prefs, const MessageCatalogue& words = untranslated());
/// The record in words ("best 31 s", "best step 6", "350 points, 4x4 in 21 s"); empty when none.
std::string recordWords(const Preferences& prefs, Game game, const MessageCatalogue& words = untranslated());
/// One line of the records panel: "Fifteen: best 31 s", or "Fifteen: no game yet".
std::string recordLine(const Preferences& prefs, Game game, const MessageCatalogue& words = untranslated());

} // namespace progress
