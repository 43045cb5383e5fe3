// The persistent store of ints and floats by key that survives between runs.
// Writes land in memory at once; save() makes them durable (the engine calls it at the end of every
// frame in which something was written).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

class PreferenceStore {
public:
    using Value = std::variant<int, float>;

    virtual ~PreferenceStore() = default;

    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    /// The int under `key`, or `fallback` when the key is absent or holds a float.
    int getInt(const std::string& key, int fallback = 0) const;
    /// The float under `key`, or `fallback` when the key is absent or holds an int.
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void deleteKey(const std::string& key);
    const std::map<std::string, Value>& values() const { return values_; }

    /// True while writes have not reached durable storage yet.
    bool dirty() const { return dirty_; }
    /// Makes all writes so far durable; returns false when that failed (the writes stay pending).
    virtual bool save() {
        dirty_ = false;
        return true;
    }

protected:
    void replaceAll(std::map<std::string, Value> values) { values_ = std::move(values); }
    void markClean() { dirty_ = false; }

private:
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

/// A store that lives in memory only: tests, and runs given no preference file.
using MemoryPreferenceStore = PreferenceStore;
