// A document in one file that survives crashes, kills and damaged files, with the preference file's
// steps: a save writes <file>.tmp and fsyncs it, renames the current file to <file>.bak (the last good
// copy), renames the temporary into place and fsyncs the folder; so a kill at any moment leaves <file>,
// or between the two renames <file>.bak, holding the last completed save.
// Loading reads <file>, else <file>.bak. A stored text that is unreadable or that the caller's check
// refuses is renamed to <file>.corrupt (or .corrupt.1, ... when that name is taken) with one log line.
// A path that is not a regular file (a folder, a pipe, a device) is refused with a log line and never
// touched: the document then lives in memory for the run. POSIX files only; no SDL.
#pragma once

#include "engine/DocumentStore.h"

#include <functional>
#include <string>

class FileDocumentStore final : public DocumentStore {
public:
    using LogFunction = std::function<void(const std::string&)>;

    /// `what` names the document in log lines ("history").
    FileDocumentStore(std::string file, std::string what, LogFunction log);

    std::string load(const Check& check) override;
    const std::string& file() const { return file_; }

protected:
    bool store(const std::string& text) override;

private:
    void report(const std::string& line) const;

    std::string file_;
    std::string what_;
    LogFunction log_;
    bool refused_ = false;    ///< the path is not a regular file: never written
    bool fileIsGood_ = false; ///< the file on disk is one this store read or wrote
    bool failureReported_ = false;
};
