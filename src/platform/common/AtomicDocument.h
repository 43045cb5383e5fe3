// One named document kept in a file that survives crashes, kills and damaged copies: the preferences,
// and any other record of the player's that must not be lost. POSIX files (open, fsync, rename); no SDL.
//
// Files beside the document <file>:
//   <file>.tmp          a save being written (another free name, <file>.tmp.1 ..., when something that
//                       is not a file stands there); ignored when loading
//   <file>.bak          the last good copy: the document as it was before the latest save
//   <file>.corrupt      a damaged document kept aside for a look (<file>.bak.corrupt for a damaged copy),
//                       under the first free name of <file>.corrupt, <file>.corrupt.1, ...
//
// A save writes a temporary file and fsyncs it, renames the current file to <file>.bak (only when it is a
// file this document loaded or wrote), renames the temporary file to <file> and fsyncs the folder. So at
// any moment a crash leaves <file>, or between the two renames <file>.bak, holding the last completed save.
// When nothing but a file can stand at <file>.bak (a folder is there, say), saves go on without a last
// good copy, and say so once.
//
// The path must name a regular file or nothing yet. A link is followed to its target, which is read and
// written in its own folder, so the link keeps leading to the saved document. Anything else (a folder, a
// pipe, a device, a socket) is refused: see refusal(); a refused document touches nothing.
// Only a regular file that cannot be read or fails the caller's check is kept aside as damaged.
#pragma once

#include <functional>
#include <string>

class AtomicDocument final {
  public:
    using LogFunction = std::function<void(const std::string&)>;
    /// Takes the text read from `where` (the file's path, for log lines): true when it is sound (the
    /// caller keeps what it read), false with `problem` set ("not valid JSON") when it is damaged.
    using Accept =
        std::function<bool(const std::string& text, const std::string& where, std::string& problem)>;

    enum class Source { Nothing, File, LastGoodCopy };

    /// `label` begins every log line ("preferences"); `freshStart` says what the game goes on from when
    /// nothing sound is found ("defaults"). Looks at the path at once; never throws.
    AtomicDocument(std::string path, std::string label, LogFunction log, std::string freshStart = "defaults");

    /// Why the path cannot hold the document ("a folder, not a file"), or empty when it can.
    const std::string& refusal() const { return refusal_; }
    /// The file read and written: the path given, or the file a link there leads to.
    const std::string& file() const { return file_; }

    /// Reads the document, or its last good copy when the file is missing or damaged, through `accept`;
    /// keeps a damaged one aside with one log line. Says which one was accepted.
    Source load(const Accept& accept);
    /// Writes `text` durably, creating the folder when missing. False when that failed (the reason is
    /// logged once until a save succeeds).
    bool save(const std::string& text);

  private:
    bool writeFile(const std::string& text, std::string& failure);
    bool keepBackup(std::string& failure);
    std::string keepAside(const std::string& path, std::string& failure);
    void report(const std::string& line) const;

    std::string label_;
    LogFunction log_;
    std::string freshStart_;
    std::string refusal_;
    std::string file_;
    std::string backup_;
    // The file on disk is one this document loaded or wrote, so it may become the last good copy.
    bool fileIsGood_ = false;
    // Saves keep no last good copy: something other than a file stands at its name, or a damaged copy
    // that could not be kept aside does.
    bool noBackup_ = false;
    // A damaged file that could not be kept aside stays where it is, so nothing is saved over it.
    std::string blocked_;
    bool failureReported_ = false;
};
