#include "platform/web/WebDocumentStore.h"

#include "platform/common/DamagedText.h"
#include "platform/web/JsBridge.h"
#include "platform/web/StoredItem.h"

WebDocumentStore::WebDocumentStore(std::string key, std::string what, LogFunction log)
    : key_(std::move(key)), what_(std::move(what)), log_(std::move(log)) {}

std::string WebDocumentStore::load(const Check& check) {
    std::optional<std::string> stored = readStoredItem(key_);
    if (!stored) return {}; // a first visit, or storage switched off
    const std::string& text = *stored;
    std::optional<std::string> problem;
    try {
        if (check) problem = check(text);
    } catch (const std::exception& error) {
        problem = error.what();
    }
    if (!problem) return text;
    // Kept aside for a look under a free name (and not read again on the next visit); a new one starts.
    std::string failure;
    const std::string aside = keepStoredItemAside(key_, text, failure);
    if (log_) log_(damagedTextLine(what_, "the stored item " + key_, *problem, aside, failure, "a new " + what_));
    return {};
}

bool WebDocumentStore::store(const std::string& text) { return bw_storage_set(key_.c_str(), text.c_str()); }
