/*
 * Typed access to one in-memory map whose values are an int or a float. Changes raise dirty_,
 * which stays up until a save clears it.
 */
#include "engine/PreferenceStore.h"

int PreferenceStore::getInt(const std::string& key, int fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    if (const int* value = std::get_if<int>(&found->second)) return *value;
    return fallback;
}

float PreferenceStore::getFloat(const std::string& key, float fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    if (const float* value = std::get_if<float>(&found->second)) return *value;
    return fallback;
}

void PreferenceStore::setInt(const std::string& key, int value) {
    // Replaces a float under the same key too, after which getFloat gives its fallback.
    values_[key] = value;
    dirty_ = true;
}

void PreferenceStore::setFloat(const std::string& key, float value) {
    values_[key] = value;
    dirty_ = true;
}

void PreferenceStore::deleteKey(const std::string& key) {
    // Deleting an absent key changes nothing, so it asks for no save.
    if (values_.erase(key) != 0) dirty_ = true;
}
