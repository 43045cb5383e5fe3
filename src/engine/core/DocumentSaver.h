// The engine's front for a kept document (the history of rounds): at the end of a frame in which the
// document was written, it is saved, as the preferences are. A save that fails is reported once in the
// log and retried once a second, never dropped.
#pragma once

#include <string>

class Engine;
class DocumentStore;

class DocumentSaver {
public:
    /// `what` begins the log lines ("history").
    DocumentSaver(Engine& engine, DocumentStore& store, std::string what)
        : engine_(engine), store_(store), what_(std::move(what)) {}
    DocumentSaver(const DocumentSaver&) = delete;
    DocumentSaver& operator=(const DocumentSaver&) = delete;

    /// Saves what was written, at the end of the frame whose time is `now` (seconds).
    void saveWritten(double now);

private:
    Engine& engine_;
    DocumentStore& store_;
    std::string what_;
    bool failureReported_ = false;
    double nextAttempt_ = 0.0;
};
