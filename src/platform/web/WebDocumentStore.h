// A document in the browser's localStorage (the history of rounds): one item, written whole at the end
// of the frame that changed it, so no half-written text is ever read back. A damaged item is kept aside
// under the first free name of "<key>.corrupt", "<key>.corrupt.1", ..., with the same log line as a
// damaged file, and taken out of the way on its own: the preferences' item is never touched. A save that
// fails (storage full or switched off) returns false, and the engine retries.
#pragma once

#include "engine/DocumentStore.h"

#include <functional>
#include <string>

class WebDocumentStore final : public DocumentStore {
  public:
    using LogFunction = std::function<void(const std::string&)>;
    /// `what` names the document in log lines ("history").
    WebDocumentStore(std::string key, std::string what, LogFunction log);
    std::string load(const Check& check) override;

  protected:
    bool store(const std::string& text) override;

  private:
    std::string key_;
    std::string what_;
    LogFunction log_;
};
