/*
 * One table of keys and kinds drives both the key check and the clean-up of the store.
 * dropOddValues walks a copy of that table plus the optional rate key, describes what is odd about
 * a stored value, then deletes it and logs one line. The four small functions at the end write a
 * value and hand it back, or read one with -1 as the fallback.
 */
#include "game/common/StoredValues.h"

#include "engine/core/NumberFormat.h"

#include <cmath>

namespace stored_values {

const std::vector<Key>& gameKeys() {
    static const std::vector<Key> keys{{"time", Kind::Int, true},
                                       {"AllPoints", Kind::Float},
                                       {"RateUs", Kind::Int},
                                       {"RateButton", Kind::Int},
                                       {"isRate", Kind::Int}};
    return keys;
}

bool isGameKey(const std::string& key) {
    for (const Key& known : gameKeys())
        if (key == known.name) return true;
    return false;
}

// Absent keys are skipped, so a new store passes through unchanged. The kind is checked before the
// value: "AllPoints" holding the int 5 is dropped for its kind alone, while "time" holding -3 has
// the right kind and fails the sign check.
void dropOddValues(PreferenceStore& store, const std::string& rateKey,
                   const std::function<void(const std::string&)>& log) {
    std::vector<Key> keys = gameKeys();
    // The key keeps a bare pointer into rateKey, which is valid because the caller's string
    // outlives this local list.
    if (!rateKey.empty()) keys.push_back({rateKey.c_str(), Kind::Int});
    for (const Key& key : keys) {
        auto found = store.values().find(key.name);
        if (found == store.values().end()) continue;
        std::string problem;
        if (const float* number = std::get_if<float>(&found->second)) {
            if (key.kind == Kind::Int)
                problem = "the float " + formatFloat(*number) + ", not an int";
            else if (!std::isfinite(*number))
                problem = formatFloat(*number) + ", not a finite number";
        } else if (key.kind == Kind::Float) {
            problem = "the int " + std::to_string(std::get<int>(found->second)) + ", not a float";
        } else if (key.notNegative && std::get<int>(found->second) < 0) {
            // The problem text copies the number out of the entry, since found must not be used
            // once deleteKey has removed it.
            problem = std::to_string(std::get<int>(found->second)) + ", not a time of 0 or more";
        }
        if (problem.empty()) continue;
        store.deleteKey(key.name);
        if (log) log(std::string("preferences: key \"") + key.name + "\" holds " + problem + "; dropped");
    }
}

int storeInt(Preferences& prefs, const std::string& key, int value) {
    prefs.setInt(key, value);
    return value;
}

float storeFloat(Preferences& prefs, const std::string& key, float value) {
    prefs.setFloat(key, value);
    return value;
}

int storedInt(const Preferences& prefs, const std::string& key) {
    return prefs.getInt(key, -1);
}

float storedFloat(const Preferences& prefs, const std::string& key) {
    return prefs.getFloat(key, -1.0f);
}

} // namespace stored_values
