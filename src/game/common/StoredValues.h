// The values the game keeps in the preference store, each of one kind: a value of the other kind, a float
// that is no finite number, or a negative time (a hand-edited or damaged file) would be read as missing or
// spoil the records for good, so it is dropped when the store is opened, with a log line.
#pragma once

#include "engine/PreferenceStore.h"
#include "engine/core/Preferences.h"

#include <functional>
#include <string>
#include <vector>

namespace stored_values {

enum class Kind { Int, Float };

struct Key {
    const char* name;
    Kind kind;
    bool notNegative = false; ///< a time: below 0 it is no value the game stored
};

/// The game's own keys: "time" (number fifteen), "AllPoints" (pairs), "RateUs", "RateButton" and
/// "isRate" (rating). The button menu's start counter is named by the settings (`rateKey`), an int.
const std::vector<Key>& gameKeys();

/// True when `key` is one of gameKeys().
bool isGameKey(const std::string& key);

/// Drops each of the game's values (and the int under `rateKey`) of the wrong kind, not finite or, where
/// the key holds no negative value, below 0, with
/// one line to `log` each; other keys are left as they are.
void dropOddValues(PreferenceStore& store, const std::string& rateKey,
                   const std::function<void(const std::string&)>& log);

/// Writes `value` under `key` and returns it.
int storeInt(Preferences& prefs, const std::string& key, int value);
float storeFloat(Preferences& prefs, const std::string& key, float value);
/// The value under `key`; -1 when none of that kind is stored.
int storedInt(const Preferences& prefs, const std::string& key);
float storedFloat(const Preferences& prefs, const std::string& key);

} // namespace stored_values
