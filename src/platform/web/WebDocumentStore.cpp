#include "platform/web/WebDocumentStore.h"

#include "platform/common/DamagedText.h"
#include "platform/web/JsBridge.h"

#include <cstdlib>

namespace {

bool itemExists(const std::string& key) {
    char* stored = bw_storage_get(key.c_str());
    std::free(stored);
    return stored != nullptr;
}

} // namespace

WebDocumentStore::WebDocumentStore(std::string key, std::string what, LogFunction log)
    : key_(std::move(key)), what_(std::move(what)), log_(std::move(log)) {}

std::string WebDocumentStore::load(const Check& check) {
    char* stored = bw_storage_get(key_.c_str());
    if (!stored) return {}; // a first visit, or storage switched off
    std::string text = stored;
    std::free(stored);
    std::optional<std::string> problem;
    try {
        if (check) problem = check(text);
    } catch (const std::exception& error) {
        problem = error.what();
    }
    if (!problem) return text;
    // Kept aside for a look under a free name (and not read again on the next visit); a new one starts.
    std::string aside = key_ + ".corrupt";
    for (int n = 1; itemExists(aside) && n < 1000; ++n) aside = key_ + ".corrupt." + std::to_string(n);
    std::string failure;
    if (itemExists(aside) || !bw_storage_set(aside.c_str(), text.c_str())) {
        failure = "the browser's storage refused it";
        aside.clear();
    } else {
        bw_storage_remove(key_.c_str());
    }
    if (log_) log_(damagedTextLine(what_, "the stored item " + key_, *problem, aside, failure, "a new " + what_));
    return {};
}

bool WebDocumentStore::store(const std::string& text) { return bw_storage_set(key_.c_str(), text.c_str()); }
