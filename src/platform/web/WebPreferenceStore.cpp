#include "platform/web/WebPreferenceStore.h"

#include "platform/common/DamagedText.h"
#include "platform/common/PreferenceCodec.h"
#include "platform/web/JsBridge.h"
#include "platform/web/StoredItem.h"

WebPreferenceStore::WebPreferenceStore(std::string key, LogFunction log)
    : key_(std::move(key)), log_(std::move(log)) {
    std::optional<std::string> stored = readStoredItem(key_);
    if (!stored) return; // a first visit, or storage switched off: defaults
    const std::string& text = *stored;
    const std::string where = "the stored item " + key_;
    std::string problem;
    if (std::optional<preference_text::Decoded> read = preference_text::decode(text, where, problem)) {
        replaceAll(std::move(read->values));
        kept_ = std::move(read->kept);
        if (log_)
            for (const std::string& line : read->dropped) log_(line);
        return;
    }
    // Kept aside for a look under a free name (and not read again on the next visit); the game goes on
    // from defaults.
    std::string failure;
    const std::string aside = keepStoredItemAside(key_, text, failure);
    if (log_) log_(damagedTextLine("preferences", where, problem, aside, failure, "defaults"));
}

bool WebPreferenceStore::save() {
    preference_text::forgetReplaced(kept_, values());
    if (!bw_storage_set(key_.c_str(), preference_text::encode(values(), kept_).c_str())) return false;
    markClean();
    return true;
}
