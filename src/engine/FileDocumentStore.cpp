/*
 * Loads and saves one text document so that an interrupted save or a damaged file costs as little
 * as possible. load reads the main file, falls back to the backup, and sets refused_ and
 * fileIsGood_; store relies on both, so load has to come first. A save passes through makeFolders,
 * writeSynced, two renames and syncFolder, and stops at the first step that fails. The helpers
 * report failure through errno, which is why they keep it across close and why store turns it into
 * text before cleaning up.
 */
#include "engine/FileDocumentStore.h"

#include "engine/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// Gives "saves" for "saves/a.json", "/" for "/a.json" and "." for a bare "a.json", so the result
// can always be opened as a folder.
std::string folderOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return file.substr(0, slash);
}

/// Makes a rename or a new entry in `folder` durable (a folder that refuses fsync counts as synced).
bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    // close may overwrite errno, and both the test below and the caller's message need the value
    // from fsync.
    errno = error;
    return result == 0 || error == EINVAL || error == ENOTSUP;
}

// Creates the missing folders from the top down: "/data/app/saves" tries "/data", "/data/app",
// then the whole path, when find returns npos. Each new folder's parent is synced, or the new
// entry could be lost in a crash.
bool makeFolders(const std::string& folder) {
    struct stat status{};
    if (::stat(folder.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) return true;
        errno = ENOTDIR;
        return false;
    }
    // The search starts at 1 to step over a leading slash, which would otherwise give an empty
    // first part.
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        if (::mkdir(part.c_str(), 0755) == 0) {
            if (!syncFolder(folderOf(part))) return false;
        } else if (errno != EEXIST) {
            return false;
        }
        if (end == std::string::npos) return true;
    }
}

/// Writes `text` to a new file at `path` and fsyncs it; whatever stood there is removed first and the
/// file is created exclusively, so a link planted there is replaced, never followed.
bool writeSynced(const std::string& path, const std::string& text) {
    // A temporary file left by a killed save would make the exclusive create fail.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t written = 0;
    // write may take only part of the text: if 4096 of 10000 bytes go through, the next call
    // offers the remaining 5904.
    while (written < text.size()) {
        const ssize_t put = ::write(fd, text.data() + written, text.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            // A write of zero bytes sets no errno, so EIO stands in for the message.
            const int error = put < 0 ? errno : EIO;
            ::close(fd);
            errno = error;
            return false;
        }
        written += static_cast<std::size_t>(put);
    }
    // The text must be on disk before store renames the file into place; otherwise a crash could
    // leave the final name on incomplete content.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    return ::close(fd) == 0;
}

/// A name beside `path` that nothing holds yet: <path>.corrupt, then .corrupt.1, .corrupt.2, ...
std::string freeAsideName(const std::string& path) {
    std::string name = path + ".corrupt";
    // lstat does not follow links, so even a dangling link counts as a taken name.
    struct stat status{};
    for (int n = 1; ::lstat(name.c_str(), &status) == 0 && n < 1000; ++n)
        name = path + ".corrupt." + std::to_string(n);
    return name;
}

// The outcome of reading one file. With no text and neither flag set, something is there but could
// not be read, and load treats it as damaged.
struct Stored {
    bool missing = false;
    bool notAFile = false;
    std::optional<std::string> text;
    std::string problem;
};

Stored readStored(const std::string& path) {
    Stored stored;
    RegularFile file(path);
    stored.text = file.readAll();
    if (!stored.text) {
        const int error = file.openError();
        // ENOTDIR means that a part of the path is a file, so the document cannot exist there
        // either.
        stored.missing = error == ENOENT || error == ENOTDIR;
        stored.notAFile = !file.isOpen() && !stored.missing && (error == EISDIR || error == EINVAL);
        stored.problem = "cannot be read: " + file.failure();
    }
    return stored;
}

} // namespace

FileDocumentStore::FileDocumentStore(std::string file, std::string what, LogFunction log)
    : file_(std::move(file)), what_(std::move(what)), log_(std::move(log)) {}

std::string FileDocumentStore::load(const Check& check) {
    const std::string backup = file_ + ".bak";
    Stored main = readStored(file_);
    if (main.notAFile) {
        refused_ = true;
        // The problem starts with "cannot be read: "; cutting through the first ": " leaves the
        // bare reason to follow "is".
        report(what_ + ": " + file_ + " is " + main.problem.substr(main.problem.find(": ") + 2) +
               "; left as it is, and this run's " + what_ + " is not saved");
        return {};
    }
    // A refusal by the check and an exception from it count alike: the text is rejected and the
    // reason goes into the log line. Without a check, any text that was read is accepted.
    const auto accepted = [&](Stored& stored) {
        if (!stored.text) return false;
        try {
            if (auto problem = check ? check(*stored.text) : std::nullopt) {
                stored.problem = *problem;
                return false;
            }
        } catch (const std::exception& error) {
            stored.problem = error.what();
            return false;
        }
        return true;
    };
    if (accepted(main)) {
        fileIsGood_ = true;
        return *main.text;
    }
    // The backup is judged before anything is renamed, because the log lines about the main file
    // already say what the run goes on from.
    Stored copy = readStored(backup);
    const bool copyGood = !copy.notAFile && accepted(copy);
    const std::string goingOn = copyGood ? "going on from the last good copy " + backup
                                         : std::string("starting a new ") + what_;
    // Damaged files are renamed, not deleted, so they can still be looked at by hand.
    const auto setAside = [&](const std::string& path, const std::string& problem) {
        const std::string aside = freeAsideName(path);
        if (::rename(path.c_str(), aside.c_str()) == 0) {
            syncFolder(folderOf(path));
            report(what_ + ": " + path + " is damaged (" + problem + "); kept aside as " + aside + "; " + goingOn);
        } else {
            report(what_ + ": " + path + " is damaged (" + problem + ") and " +
                   systemError("could not be kept aside") + "; " + goingOn);
        }
    };
    if (!main.missing) setAside(file_, main.problem);
    if (!copyGood && !copy.missing && !copy.notAFile) setAside(backup, copy.problem);
    // When both files are missing, as on a first run, this returns an empty text without a log
    // line.
    if (!copyGood) return {};
    if (main.missing) report(what_ + ": " + file_ + " is missing; " + goingOn);
    // fileIsGood_ stays false here, so the next save leaves this backup in place instead of
    // rotating over it.
    return *copy.text;
}

bool FileDocumentStore::store(const std::string& text) {
    if (refused_) return true; // nothing may be written there; the run keeps its document in memory
    std::string failure;
    const std::string folder = folderOf(file_);
    // Lies in the same folder as the target, so the rename stays within one file system and
    // replaces the file in one step.
    const std::string temporary = file_ + ".tmp";
    const std::string backup = file_ + ".bak";
    bool saved = false;
    if (!makeFolders(folder)) {
        failure = systemError("cannot create the folder " + folder);
    } else if (!writeSynced(temporary, text)) {
        failure = systemError("cannot write " + temporary);
        ::unlink(temporary.c_str());
    } else if (fileIsGood_ && ::rename(file_.c_str(), backup.c_str()) != 0 && errno != ENOENT) {
        // The message is built before unlink, which may change errno.
        failure = systemError("cannot rename " + file_ + " to " + backup);
        ::unlink(temporary.c_str());
    } else {
        fileIsGood_ = false; // until the new file is in place, the last good copy is the only one
        if (::rename(temporary.c_str(), file_.c_str()) != 0) {
            failure = systemError("cannot rename " + temporary + " to " + file_);
            ::unlink(temporary.c_str());
        } else {
            fileIsGood_ = true;
            // The renames are done by now, but the save counts only once the folder entry is
            // durable.
            saved = syncFolder(folder);
            if (!saved) failure = systemError("cannot sync the folder " + folder);
        }
    }
    if (saved) {
        failureReported_ = false;
        return true;
    }
    // Logs the first failure of a run of failures: three failed saves in a row give one line, and
    // a success arms the message again.
    if (!failureReported_) report(what_ + ": could not save " + file_ + ": " + failure);
    failureReported_ = true;
    return false;
}

void FileDocumentStore::report(const std::string& line) const {
    if (!log_) return;
    try {
        log_(line);
    } catch (...) {
        // A failing log must not take the document with it.
    }
}
