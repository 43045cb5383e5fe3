// The preference store as the game reaches it through the engine: every write goes to the store at once
// and is recorded in the trace; at the end of a frame in which something was written the store is saved.
// A save that fails is reported once in the log and retried once a second, never dropped.
#pragma once

#include <string>

class Engine;
class PreferenceStore;

class Preferences {
public:
    Preferences(Engine& engine, PreferenceStore& store) : engine_(engine), store_(store) {}
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool hasKey(const std::string& key) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void deleteKey(const std::string& key);

    /// Saves what was written, at the end of the frame whose time is `now`.
    void saveWritten(double now);

private:
    Engine& engine_;
    PreferenceStore& store_;
    bool failureReported_ = false;
    double nextAttempt_ = 0.0;
};
