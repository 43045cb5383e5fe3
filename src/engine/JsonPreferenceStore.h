// The preference store kept in one JSON file that survives crashes, kills and damaged files.
// POSIX files only (open/write/fsync/rename); no SDL.
//
// The file (UTF-8 JSON, one object; keys in sorted order, one a line):
//   {"version": 1, "values": {
//     "points": {"float": 12.5},
//     "time": {"int": 37}
//   }}
// Each key holds an object with exactly one member: "int" (a JSON integer in int range) or "float" (a JSON
// number: the float widened to double, which prints and reads back bit for bit; or the string "nan", "inf"
// or "-inf", which JSON numbers cannot hold). Any other value under a key is dropped with a log line.
//
// Files beside it:
//   <file>.tmp      the save being written; ignored when loading
//   <file>.bak      the last good copy: the file as it was before the latest save
//   <file>.corrupt  a damaged file kept aside for a look (<file>.bak.corrupt for a damaged copy); a newer
//                   damaged file replaces an older one
//
// A save writes <file>.tmp and fsyncs it, renames the current file to <file>.bak (only when it is a file
// this store loaded or wrote), renames <file>.tmp to <file> and fsyncs the folder. So at any moment a crash
// leaves <file>, or between the two renames <file>.bak, holding every value of the last completed save.
// The temporary file is always made anew (a stale one or a link planted there is removed, then the file is
// created exclusively), so a save never writes through a link into another file.
// Loading reads <file>; when it is missing or damaged, <file>.bak; without either, the store starts empty.
// A damaged file (unreadable, not JSON, not the shape above; a pipe, a device or anything but a regular file;
// larger than 4 MB) is renamed to <file>.corrupt with one log line.
#pragma once

#include "engine/PreferenceStore.h"

#include <functional>
#include <string>

class JsonPreferenceStore final : public PreferenceStore {
public:
    using LogFunction = std::function<void(const std::string&)>;

    /// Loads `file` (or its last good copy). Never throws; every problem found is one line to `log`.
    JsonPreferenceStore(std::string file, LogFunction log);

    /// Writes every value to the file durably, creating its folder when missing. Returns false when that
    /// failed (the values stay pending; the reason is logged once until a save succeeds). Never throws.
    bool save() override;

    const std::string& file() const { return file_; }

private:
    void load();
    bool writeFile(std::string& failure);
    void report(const std::string& line) const;

    std::string file_;
    LogFunction log_;
    // The file on disk is one this store loaded or wrote, so it may become the last good copy.
    bool fileIsGood_ = false;
    bool failureReported_ = false;
};
