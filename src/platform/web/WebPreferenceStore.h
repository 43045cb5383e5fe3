// The preference store in the browser's localStorage: one item holding the same text as the desktop's
// preference file (platform/common/PreferenceCodec), written at the end of the frame that changed a value
// (localStorage writes whole items at once, so no half-written value is ever read back). A damaged item is
// kept aside under the first free name of "<key>.corrupt", "<key>.corrupt.1", ..., with the same log line
// as a damaged file (and taken out of the way), and the game starts from defaults; a value of the wrong
// shape is dropped with a log line, and an entry of a kind this version does not read is written back as
// it stands. A save that fails (storage full or switched off) returns false, and the engine retries.
#pragma once

#include "engine/PreferenceStore.h"
#include "platform/common/PreferenceCodec.h"

#include <functional>
#include <string>

class WebPreferenceStore final : public PreferenceStore {
  public:
    using LogFunction = std::function<void(const std::string&)>;
    /// Loads the item `key`. Never throws.
    WebPreferenceStore(std::string key, LogFunction log);
    bool save() override;

  private:
    std::string key_;
    LogFunction log_;
    preference_text::KeptEntries kept_; ///< entries of a kind this version does not read
};
