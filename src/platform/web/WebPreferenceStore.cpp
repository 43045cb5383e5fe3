#include "platform/web/WebPreferenceStore.h"

#include "platform/common/DamagedText.h"
#include "platform/common/PreferenceCodec.h"
#include "platform/web/JsBridge.h"

#include <cstdlib>

namespace {

bool itemExists(const std::string& key) {
    char* stored = bw_storage_get(key.c_str());
    std::free(stored);
    return stored != nullptr;
}

} // namespace

WebPreferenceStore::WebPreferenceStore(std::string key, LogFunction log)
    : key_(std::move(key)), log_(std::move(log)) {
    char* stored = bw_storage_get(key_.c_str());
    if (!stored) return; // a first visit, or storage switched off: defaults
    std::string text = stored;
    std::free(stored);
    const std::string where = "the stored item " + key_;
    std::string problem;
    if (std::optional<preference_text::Decoded> read = preference_text::decode(text, where, problem)) {
        replaceAll(std::move(read->values));
        if (log_)
            for (const std::string& line : read->dropped) log_(line);
        return;
    }
    // Kept aside for a look under a free name (and not read again on the next visit); the game goes on
    // from defaults.
    std::string aside = key_ + ".corrupt";
    for (int n = 1; itemExists(aside) && n < 1000; ++n) aside = key_ + ".corrupt." + std::to_string(n);
    std::string failure;
    if (itemExists(aside) || !bw_storage_set(aside.c_str(), text.c_str())) {
        failure = "the browser's storage refused it";
        aside.clear();
    } else {
        bw_storage_remove(key_.c_str());
    }
    if (log_) log_(damagedTextLine("preferences", where, problem, aside, failure, "defaults"));
}

bool WebPreferenceStore::save() {
    if (!bw_storage_set(key_.c_str(), preference_text::encode(values()).c_str())) return false;
    markClean();
    return true;
}
