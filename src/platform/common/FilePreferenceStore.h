// The preference store of the desktop (and of the command line under node): the values in one file, in
// the text of platform/common/PreferenceCodec, kept by an AtomicDocument, so they survive crashes, kills
// and damaged files, and a path that is no file is refused rather than replaced. Entries of a kind this
// version does not read (a newer version's) are written back as they stand.
#pragma once

#include "engine/PreferenceStore.h"
#include "platform/common/AtomicDocument.h"
#include "platform/common/PreferenceCodec.h"

#include <string>

class FilePreferenceStore final : public PreferenceStore {
  public:
    using LogFunction = AtomicDocument::LogFunction;

    /// Loads `file` (or its last good copy). Never throws; every problem found is one line to `log`.
    FilePreferenceStore(std::string file, LogFunction log);

    /// Why `file` cannot hold the preferences ("it is a folder, not a file"), or empty. A refused store
    /// starts empty and never touches the path.
    const std::string& refusal() const { return document_.refusal(); }
    /// The file read and written (where a link at the path leads).
    const std::string& file() const { return document_.file(); }

    /// Writes every value to the file durably. False when that failed (the values stay pending; the
    /// reason is logged once until a save succeeds). Never throws.
    bool save() override;

  private:
    LogFunction log_;
    AtomicDocument document_;
    preference_text::KeptEntries kept_; ///< entries of a kind this version does not read, written back
};
