/*
 * Reads the preferences once at construction and writes them back on save: the codec turns text
 * into values, the document handles the file. Entries the codec sets aside travel in kept_ from
 * load to save, so a rewrite does not drop them.
 */
#include "platform/common/FilePreferenceStore.h"

#include "platform/common/PreferenceCodec.h"

FilePreferenceStore::FilePreferenceStore(std::string file, LogFunction log)
    : log_(std::move(log)), document_(std::move(file), "preferences", log_) {
    std::vector<std::string> lines;
    try {
        std::optional<preference_text::Decoded> read;
        // Can run twice, for the file and then its last good copy; each call overwrites read, so a
        // rejected text leaves no values behind.
        document_.load([&read](const std::string& text, const std::string& where, std::string& problem) {
            read = preference_text::decode(text, where, problem);
            return read.has_value();
        });
        if (read) {
            replaceAll(std::move(read->values));
            kept_ = std::move(read->kept);
            lines = std::move(read->dropped);
        }
    } catch (const std::exception& error) {
        replaceAll({});
        lines = {"preferences: could not load " + document_.file() + " (" + error.what() +
                 "); going on from defaults"};
    } catch (...) {
        replaceAll({});
    }
    for (const std::string& line : lines) {
        try {
            if (log_) log_(line);
        } catch (...) {
            // A failing log must not take the player's values with it.
        }
    }
}

bool FilePreferenceStore::save() {
    std::string text;
    try {
        preference_text::forgetReplaced(kept_, values());
        text = preference_text::encode(values(), kept_);
    } catch (...) {
        return false;
    }
    if (!document_.save(text)) return false;
    // Reached only after a completed write, so a failed save leaves the values pending.
    markClean();
    return true;
}
