/*
 * Keeps one text document through an AtomicDocument, with the caller's check deciding whether a
 * text read is sound. When the path is refused, load logs it and returns an empty text, and store
 * reports success without writing.
 */
#include "platform/common/FileDocumentStore.h"

// document_ is built from what_ and log_, so both must stay declared before it in the class.
FileDocumentStore::FileDocumentStore(std::string file, std::string what, LogFunction log)
    : what_(std::move(what)), log_(std::move(log)), document_(std::move(file), what_, log_, "a new " + what_) {}

std::string FileDocumentStore::load(const Check& check) {
    if (!document_.refusal().empty()) {
        if (log_) {
            try {
                log_(what_ + ": " + document_.file() + " is left as it is (" + document_.refusal() + "); this run's " +
                     what_ + " is not saved");
            } catch (...) {
                // A failing log must not take the document with it.
            }
        }
        return {};
    }
    std::string accepted;
    document_.load([&](const std::string& text, const std::string&, std::string& problem) {
        try {
            // Without a check any text is accepted. A fault or a standard exception rejects the
            // text, so the document counts it as damaged and tries the last good copy.
            if (std::optional<std::string> fault = check ? check(text) : std::nullopt) {
                problem = *fault;
                return false;
            }
        } catch (const std::exception& error) {
            problem = error.what();
            return false;
        }
        accepted = text;
        return true;
    });
    return accepted;
}

bool FileDocumentStore::store(const std::string& text) {
    // Nothing may be written where the path leads; the run keeps its document in memory.
    if (!document_.refusal().empty()) return true;
    return document_.save(text);
}
