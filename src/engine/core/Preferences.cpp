/*
 * Passes reads straight to the store and follows each write or deletion with a "pref" trace
 * record. Saving is separate: saveWritten acts only on a dirty store, and failureReported_ and
 * nextAttempt_ carry over between calls so that a run of failures is logged once and retries are
 * spaced out.
 */
#include "engine/core/Preferences.h"

#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/core/JsonNumbers.h"

bool Preferences::hasKey(const std::string& key) const { return store_.hasKey(key); }

int Preferences::getInt(const std::string& key, int fallback) const { return store_.getInt(key, fallback); }

float Preferences::getFloat(const std::string& key, float fallback) const {
    return store_.getFloat(key, fallback);
}

void Preferences::setInt(const std::string& key, int value) {
    store_.setInt(key, value);
    engine_.record({{"type", "pref"}, {"key", key}, {"value", value}});
}

void Preferences::setFloat(const std::string& key, float value) {
    store_.setFloat(key, value);
    // jsonNumber keeps 0.1f as 0.1 in the trace, not as the longer value it widens to.
    engine_.record({{"type", "pref"}, {"key", key}, {"value", jsonNumber(value)}});
}

void Preferences::deleteKey(const std::string& key) {
    store_.deleteKey(key);
    engine_.record({{"type", "pref"}, {"key", key}, {"value", nullptr}});
}

void Preferences::saveWritten(double now) {
    // After a failure at time 12.0, calls before 13.0 return here, even if more keys were written
    // meanwhile.
    if (!store_.dirty() || now < nextAttempt_) return;
    if (store_.save()) {
        if (failureReported_) engine_.log("preferences: saved again");
        failureReported_ = false;
    } else {
        nextAttempt_ = now + 1.0; // a failing disk is retried once a second, not every frame
        if (!failureReported_) {
            failureReported_ = true;
            engine_.logError("preferences: could not save; the game keeps the values and tries again");
        }
    }
}
