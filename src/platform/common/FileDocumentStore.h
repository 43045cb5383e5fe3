// A document kept in one file beside the preferences (the history of rounds), with the preference file's
// crash safety: an AtomicDocument writes it (temporary file, fsync, last good copy, rename, folder fsync)
// and sets a damaged copy aside with one log line, on its own, so it never takes the preferences with it.
// A path that cannot hold a file (a folder, a pipe, a device) is left alone with one log line: the run then
// keeps its document in memory.
#pragma once

#include "engine/DocumentStore.h"
#include "platform/common/AtomicDocument.h"

#include <string>

class FileDocumentStore final : public DocumentStore {
  public:
    using LogFunction = AtomicDocument::LogFunction;

    /// `what` names the document in log lines ("history"). Looks at the path at once; never throws.
    FileDocumentStore(std::string file, std::string what, LogFunction log);

    std::string load(const Check& check) override;
    /// The file read and written (where a link at the path leads).
    const std::string& file() const { return document_.file(); }

  protected:
    bool store(const std::string& text) override;

  private:
    std::string what_;
    LogFunction log_;
    AtomicDocument document_;
};
