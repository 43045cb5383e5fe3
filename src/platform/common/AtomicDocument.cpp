#include "platform/common/AtomicDocument.h"

#include "engine/RegularFile.h"
#include "platform/common/DamagedText.h"
#include "platform/common/DurableFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using durable_files::folderOf;
using durable_files::makeFolders;
using durable_files::syncFolder;

namespace {

// How many names are tried for a temporary file or a damaged copy before giving up.
constexpr int kFreeNameTries = 1000;
// Links followed from the path before it counts as a loop.
constexpr int kMostLinks = 40;

std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

/// What stands at `path` (not following a link): its mode, or nullopt with errno set.
std::optional<unsigned> entryMode(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
    return static_cast<unsigned>(status.st_mode);
}

bool nothingAt(const std::string& path) {
    return !entryMode(path) && errno == ENOENT;
}

/// `base` for the first try, then `base`.1, `base`.2, ... (appended in steps: GCC 12 warns falsely,
/// -Wrestrict, on a literal plus a temporary string).
std::string numberedName(const std::string& base, int n) {
    std::string name = base;
    if (n > 0) {
        name += '.';
        name += std::to_string(n);
    }
    return name;
}

/// Creates a new temporary file for `file`: <file>.tmp, or <file>.tmp.N when something other than a file
/// stands there. A file left there by a killed save is removed first; a link is never followed. Returns
/// the descriptor (and the name in `name`), or -1 with errno set.
int createTemporary(const std::string& file, std::string& name) {
    for (int n = 0; n < kFreeNameTries; ++n) {
        name = numberedName(file + ".tmp", n);
        if (std::optional<unsigned> mode = entryMode(name)) {
            if (!S_ISREG(*mode)) continue; // a folder or a link someone else put there: left alone
            if (::unlink(name.c_str()) != 0 && errno != ENOENT) return -1;
        } else if (errno != ENOENT) {
            return -1;
        }
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

/// The path given, or the file its links lead to (which may not exist yet); empty with `refusal` set
/// when that is no regular file.
std::string resolve(const std::string& path, std::string& refusal) {
    std::string at = path;
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        std::optional<unsigned> mode = entryMode(at);
        if (!mode) {
            if (errno == ENOENT || errno == ENOTDIR)
                return at; // nothing yet (or a file in its folder's place: saving says so)
            refusal = systemError("it cannot be looked at");
            return {};
        }
        if (S_ISREG(*mode)) return at;
        if (!S_ISLNK(*mode)) {
            refusal = (at == path ? std::string("it is ") : "it is a link to " + at + ", ") +
                      notRegularFileKind(*mode);
            return {};
        }
        std::string target(4096, '\0');
        const ssize_t length = ::readlink(at.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) >= target.size()) {
            refusal = "its link cannot be read";
            return {};
        }
        target.resize(static_cast<std::size_t>(length));
        at = target.front() == '/' ? target : folderOf(at) + "/" + target;
    }
    refusal = "it is a loop of links";
    return {};
}

} // namespace

AtomicDocument::AtomicDocument(std::string path, std::string label, LogFunction log, std::string freshStart)
    : label_(std::move(label)), log_(std::move(log)), freshStart_(std::move(freshStart)) {
    if (path.empty()) {
        refusal_ = "no path given";
        return;
    }
    try {
        file_ = resolve(path, refusal_);
    } catch (const std::exception& error) {
        refusal_ = error.what();
    }
    if (!refusal_.empty()) file_ = path;
    backup_ = file_ + ".bak";
}

AtomicDocument::Source AtomicDocument::load(const Accept& accept) {
    if (!refusal_.empty()) return Source::Nothing;
    enum class Outcome {
        Missing,
        Accepted,
        Damaged,   // a regular file whose text is no sound document (or too large to be one)
        Unreadable // not a file any more, or a file this player may not read: not damaged, left alone
    };
    struct Read {
        Outcome outcome = Outcome::Missing;
        std::string problem; // Damaged: what is wrong; Unreadable: "is a folder, not a file", "cannot be read (...)"
    };
    const auto read = [&](const std::string& path) {
        Read result;
        RegularFile file(path);
        std::optional<std::string> text = file.readAll();
        if (text) {
            result.outcome = accept(*text, path, result.problem) ? Outcome::Accepted : Outcome::Damaged;
            return result;
        }
        const int error = file.openError();
        if (error == ENOENT || error == ENOTDIR) return result; // ENOTDIR: a file where its folder would be
        struct stat status {};
        const bool found = ::stat(path.c_str(), &status) == 0;
        if (found && !S_ISREG(status.st_mode)) {
            result.outcome = Outcome::Unreadable;
            result.problem = "is " + notRegularFileKind(status.st_mode);
        } else if (!found || error == EACCES || error == EPERM || error == ELOOP) {
            result.outcome = Outcome::Unreadable;
            result.problem = "cannot be read (" + file.failure() + ")";
        } else {
            result.outcome = Outcome::Damaged;
            result.problem = "cannot be read: " + file.failure();
        }
        return result;
    };

    const Read main = read(file_);
    if (main.outcome == Outcome::Accepted) {
        fileIsGood_ = true;
        return Source::File;
    }
    const Read copy = read(backup_);
    const bool copyAccepted = copy.outcome == Outcome::Accepted;
    const std::string goingOn = copyAccepted ? "the last good copy " + backup_ : freshStart_;

    // Damaged files are renamed, not deleted: the player's values may still be read out of them by hand.
    if (main.outcome == Outcome::Unreadable) {
        // Not damaged: it may be read again (by its owner, once it is a file again), so nothing replaces it.
        blocked_ = file_ + " " + main.problem;
        report(label_ + ": " + blocked_ + "; left alone, going on from " + goingOn + " without saving over it");
    } else if (main.outcome == Outcome::Damaged) {
        std::string failure;
        const std::string aside = keepAside(file_, failure);
        if (aside.empty()) blocked_ = file_ + " is damaged and could not be kept aside";
        report(damagedTextLine(label_, file_, main.problem, aside, failure,
                               aside.empty() ? goingOn + ", saving nothing over it" : goingOn));
    }
    if (copy.outcome == Outcome::Damaged) {
        std::string failure;
        const std::string aside = keepAside(backup_, failure);
        if (aside.empty()) noBackup_ = true; // kept where it is: no save replaces it
        report(damagedTextLine(label_, backup_, copy.problem, aside, failure, goingOn));
    } else if (copy.outcome == Outcome::Unreadable) {
        noBackup_ = true;
        report(label_ + ": " + backup_ + " " + copy.problem +
               ", so no last good copy can be kept there; saving without one");
    }
    if (!copyAccepted) return Source::Nothing;
    // A crash between the two renames of a save leaves only the last good copy.
    if (main.outcome == Outcome::Missing) report(label_ + ": " + file_ + " is missing; going on from " + goingOn);
    return Source::LastGoodCopy;
}

std::string AtomicDocument::keepAside(const std::string& path, std::string& failure) {
    for (int n = 0; n < kFreeNameTries; ++n) {
        const std::string aside = numberedName(path + ".corrupt", n);
        if (!nothingAt(aside)) continue;
        if (::rename(path.c_str(), aside.c_str()) == 0) {
            syncFolder(folderOf(path));
            return aside;
        }
        failure = std::strerror(errno);
        return {};
    }
    failure = "no free name beside it";
    return {};
}

bool AtomicDocument::save(const std::string& text) {
    std::string failure;
    bool saved = false;
    try {
        saved = writeFile(text, failure);
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown error";
    }
    if (saved) {
        failureReported_ = false;
        return true;
    }
    if (!failureReported_) report(label_ + ": could not save " + file_ + ": " + failure);
    failureReported_ = true;
    return false;
}

bool AtomicDocument::writeFile(const std::string& text, std::string& failure) {
    if (!refusal_.empty()) {
        failure = refusal_;
        return false;
    }
    if (!blocked_.empty()) {
        failure = blocked_;
        return false;
    }
    const std::string folder = folderOf(file_);
    if (!makeFolders(folder)) {
        failure = systemError("cannot create the folder " + folder);
        return false;
    }
    std::string temporary;
    const int fd = createTemporary(file_, temporary);
    if (fd < 0 || !durable_files::writeSynced(fd, text.data(), text.size())) {
        failure = systemError("cannot write " + (fd < 0 ? file_ + ".tmp" : temporary));
        if (fd >= 0) ::unlink(temporary.c_str());
        return false;
    }
    if (fileIsGood_ && !keepBackup(failure)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), file_.c_str()) != 0) {
        failure = systemError("cannot rename " + temporary + " to " + file_);
        ::unlink(temporary.c_str());
        return false;
    }
    fileIsGood_ = true;
    if (!syncFolder(folder)) {
        failure = systemError("cannot sync the folder " + folder);
        return false;
    }
    return true;
}

/// Turns the current file into the last good copy, unless none can be kept; false when the save must stop.
bool AtomicDocument::keepBackup(std::string& failure) {
    if (noBackup_) return true;
    std::optional<unsigned> mode = entryMode(backup_);
    bool blocked = mode && !S_ISREG(*mode);
    if (!blocked) {
        if (::rename(file_.c_str(), backup_.c_str()) == 0 || errno == ENOENT) {
            fileIsGood_ = false; // until the new file is in place, the last good copy is the only one
            return true;
        }
        blocked = errno == EISDIR || errno == ENOTEMPTY || errno == EEXIST || errno == ENOTDIR;
        if (!blocked) {
            failure = systemError("cannot rename " + file_ + " to " + backup_);
            return false;
        }
    }
    noBackup_ = true;
    report(label_ + ": " + backup_ + " is " + (mode ? notRegularFileKind(*mode) : std::string("in the way")) +
           ", so no last good copy can be kept there; saving without one");
    return true;
}

void AtomicDocument::report(const std::string& line) const {
    if (!log_) return;
    try {
        log_(line);
    } catch (...) {
        // A failing log must not take the player's values with it.
    }
}
