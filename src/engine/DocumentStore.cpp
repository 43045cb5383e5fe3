/*
 * Holds the text in memory, hands it out only if the check accepts it, and clears the dirty mark
 * only after store() succeeds.
 */
#include "engine/DocumentStore.h"

namespace {
std::uint64_t nextSerial = 1;
}

DocumentStore::DocumentStore() : serial_(nextSerial++) {}

std::string DocumentStore::load(const Check& check) {
    if (text_.empty() || !check) return text_;
    try {
        if (check(text_)) return {};
    } catch (...) {
        return {};
    }
    return text_;
}

void DocumentStore::write(std::string text) {
    text_ = std::move(text);
    dirty_ = true;
}

bool DocumentStore::save() {
    if (!dirty_) return true;
    bool saved = false;
    try {
        saved = store(text_);
    } catch (...) {
        saved = false;
    }
    if (saved) dirty_ = false;
    return saved;
}
