// What the browser's stores (the preferences, the documents) do alike with an item of the page's
// storage: tell whether one exists, and keep a damaged one aside under a free name (not read again on
// the next visit).
#pragma once

#include <optional>
#include <string>

/// The item's text; none when there is no such item (or the page may not store).
std::optional<std::string> readStoredItem(const std::string& key);
bool storedItemExists(const std::string& key);

/// Moves `text`, stored at `key`, to `key`.corrupt (or .corrupt.1, .2, ... where that is taken) and
/// returns that name; empty, with `failure` set, when the storage took no copy (the item then stays).
std::string keepStoredItemAside(const std::string& key, const std::string& text, std::string& failure);
