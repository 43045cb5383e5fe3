#include "platform/web/WebDocumentStore.h"

#include "platform/web/JsBridge.h"

#include <cstdlib>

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
    // Kept aside for a look (and not read again on the next visit); a new history starts.
    bw_storage_set((key_ + ".corrupt").c_str(), text.c_str());
    bw_storage_remove(key_.c_str());
    if (log_)
        log_(what_ + ": the stored " + what_ + " is damaged (" + *problem + "); kept as " + key_ +
             ".corrupt, starting a new " + what_);
    return {};
}

bool WebDocumentStore::store(const std::string& text) { return bw_storage_set(key_.c_str(), text.c_str()); }
