#include "platform/web/WebPreferenceStore.h"

#include "platform/web/JsBridge.h"
#include "platform/web/PreferenceText.h"

#include <cstdlib>

WebPreferenceStore::WebPreferenceStore(std::string key, LogFunction log)
    : key_(std::move(key)), log_(std::move(log)) {
    char* stored = bw_storage_get(key_.c_str());
    if (!stored) return; // a first visit, or storage switched off: defaults
    std::string text = stored;
    std::free(stored);
    std::map<std::string, Value> values;
    std::string problem;
    if (decodePreferences(text, values, problem, log_)) {
        replaceAll(std::move(values));
        return;
    }
    // Kept aside for a look (and not read again on the next visit); the game goes on from defaults.
    bw_storage_set((key_ + ".corrupt").c_str(), text.c_str());
    bw_storage_remove(key_.c_str());
    if (log_)
        log_("preferences: the stored values are damaged (" + problem + "); kept as " + key_ +
             ".corrupt, starting from defaults");
}

bool WebPreferenceStore::save() {
    if (!bw_storage_set(key_.c_str(), encodePreferences(values()).c_str())) return false;
    markClean();
    return true;
}
