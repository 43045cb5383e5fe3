// A document kept between runs beside the preferences (the game's history of rounds): one text, read
// once at the start and replaced whole by each save. Writes go to memory at once; the engine saves a
// written document at the end of the frame, as it saves the preferences, and retries a failed save.
// This base keeps the document in memory only (tests, and runs given no preference file); the file and
// browser stores keep a damaged copy aside on its own, so it never takes the preferences with it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class DocumentStore {
public:
    /// Says why a stored text is damaged, or nullopt when it is good.
    using Check = std::function<std::optional<std::string>(const std::string& text)>;

    DocumentStore();
    virtual ~DocumentStore() = default;
    DocumentStore(const DocumentStore&) = delete;
    DocumentStore& operator=(const DocumentStore&) = delete;

    /// The stored text that `check` accepts: the document, else its last good copy; a stored text it
    /// refuses is set aside with one log line. Empty when nothing good is stored. Never throws.
    virtual std::string load(const Check& check);

    /// Replaces the document (in memory now; durable at the next save).
    void write(std::string text);
    const std::string& text() const { return text_; }
    bool dirty() const { return dirty_; }
    /// Makes the last write durable; false when that failed (the write stays pending).
    bool save();

    /// Tells one store from another for the lifetime of the program, even at the same address.
    std::uint64_t serial() const { return serial_; }

protected:
    /// Writes `text` durably; false when that failed.
    virtual bool store(const std::string& /*text*/) { return true; }

private:
    std::string text_;
    bool dirty_ = false;
    std::uint64_t serial_;
};
