/*
 * Copies items of the page's storage into strings, freeing the bridge's buffers, and moves a text
 * to an unused key, removing the original only once the copy is stored.
 */
#include "platform/web/StoredItem.h"

#include "platform/web/JsBridge.h"

#include <cstdlib>

std::optional<std::string> readStoredItem(const std::string& key) {
    char* stored = bw_storage_get(key.c_str());
    if (!stored) return std::nullopt;
    std::string text = stored;
    std::free(stored);
    return text;
}

bool storedItemExists(const std::string& key) {
    char* stored = bw_storage_get(key.c_str());
    std::free(stored);
    return stored != nullptr;
}

std::string keepStoredItemAside(const std::string& key, const std::string& text, std::string& failure) {
    std::string aside = key + ".corrupt";
    // Tries ".corrupt", then ".corrupt.1" to ".corrupt.999"; if all are taken, the check below
    // gives up.
    for (int n = 1; storedItemExists(aside) && n < 1000; ++n) aside = key + ".corrupt." + std::to_string(n);
    if (storedItemExists(aside) || !bw_storage_set(aside.c_str(), text.c_str())) {
        failure = "the browser's storage refused it";
        return {};
    }
    bw_storage_remove(key.c_str());
    return aside;
}
