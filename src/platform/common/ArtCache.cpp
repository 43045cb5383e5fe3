/*
 * Keeps rasterised pictures as files in one folder, written by a background thread and read on the
 * caller's own. keep copies pixels into a queue; writeLoop takes them out one at a time, write
 * encodes each and renames its file into place, and evict then trims the folder. find goes
 * straight to the files without a lock, since a rename shows it a whole file or none, so a picture
 * still queued is not found yet. mutex_ guards the queue, queuedBytes_ and the flags writing_,
 * stopping_ and unwritable_; folderMade_ and temporaryCount_ belong to the writer thread alone.
 */
#include "platform/common/ArtCache.h"

#include "platform/common/ArtCacheFile.h"
#include "platform/common/DurableFiles.h"
#include "platform/common/Sha256.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kSuffix = ".art";
constexpr std::size_t kDigestLength = 64;
// A temporary file this old was left by a write that never finished (a killed game): it goes.
constexpr std::time_t kStaleTemporarySeconds = 10 * 60;

std::uint64_t pixelBytes(int width, int height) {
    return std::uint64_t(width) * std::uint64_t(height) * 4;
}

bool isDigest(std::string_view text) {
    return text.size() == kDigestLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

/// "<digest>.art"
bool isPictureName(std::string_view name) {
    // The length (64 + 4 characters) is compared first, so the substr calls stay in range. What
    // passes here may be deleted by evict.
    return name.size() == kDigestLength + 4 && isDigest(name.substr(0, kDigestLength)) &&
           name.substr(kDigestLength) == kSuffix;
}

/// "<digest>.art.tmp.<anything>"
bool isTemporaryName(std::string_view name) {
    constexpr std::string_view tail = ".art.tmp.";
    return name.size() > kDigestLength + tail.size() && isDigest(name.substr(0, kDigestLength)) &&
           name.substr(kDigestLength, tail.size()) == tail;
}

/// Reads the whole of `fd` (`size` bytes); false on a read error or when it is shorter.
bool readWhole(int fd, std::string& bytes, std::size_t size) {
    bytes.assign(size, '\0');
    std::size_t got = 0;
    while (got < size) {
        // Each read names its own offset, so a short read simply goes on from `got`. A 0 before
        // `size` means that the file shrank after it was measured.
        const ssize_t read = ::pread(fd, bytes.data() + got, size - got, static_cast<off_t>(got));
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) return false;
        got += static_cast<std::size_t>(read);
    }
    return true;
}

} // namespace

std::unique_ptr<ArtCache> ArtCache::open(const std::string& option, const char* xdgCacheHome, const char* home,
                                         std::string installedFolder, LogFunction log) {
    const std::string folder = folderFor(option, xdgCacheHome, home);
    if (folder.empty()) return nullptr;
    auto cache = std::make_unique<ArtCache>(folder, std::move(log));
    // find and has read this folder's name without a lock, so it is set before the cache is handed
    // to anyone.
    cache->setInstalledFolder(std::move(installedFolder));
    return cache;
}

std::string ArtCache::folderFor(const std::string& option, const char* xdgCacheHome, const char* home) {
    if (option == "off") return {};
    if (!option.empty()) return option;
    // A relative XDG_CACHE_HOME is to be ignored, as the base directory rules say.
    if (xdgCacheHome && xdgCacheHome[0] == '/') return std::string(xdgCacheHome) + "/brainwheel/art";
    if (home && home[0] == '/') return std::string(home) + "/.cache/brainwheel/art";
    return {};
}

std::string ArtCache::keyFor(std::string_view sourceBytes, int width, int height, const std::string& rasteriser) {
    // The separators keep sizes apart: 1x11 and 11x1 give different keys, and so different files.
    return "sha256:" + sha256Hex(sourceBytes) + " " + std::to_string(width) + "x" + std::to_string(height) + " " +
           rasteriser;
}

ArtCache::ArtCache(std::string folder, LogFunction log, std::uint64_t sizeLimit)
    : folder_(std::move(folder)), log_(std::move(log)), sizeLimit_(sizeLimit) {
    // The trim at the start runs on the writer's thread, so that the start does not wait for the folder.
    writing_ = true;
    // writing_ is already true before the thread exists, so a flush called straight after
    // construction waits for this first trim too.
    try {
        writer_ = std::thread([this] {
            try {
                evict();
            } catch (const std::exception&) {
                // No memory for the folder's list: it is trimmed after the next write.
            }
            {
                std::lock_guard<std::mutex> lock(mutex_);
                writing_ = false;
            }
            changed_.notify_all();
            writeLoop();
        });
    } catch (const std::exception&) {
        writing_ = false; // no thread: the folder is trimmed after the first write, if one can be made
    }
}

// The writer leaves its loop only once the queue is empty, so the join waits for every picture
// queued before stopping_ was set.
ArtCache::~ArtCache() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (writer_.joinable()) writer_.join();
}

std::string ArtCache::fileIn(const std::string& folder, const std::string& key) {
    // Hashing the key gives a name of fixed length without slashes, whatever the rasteriser's name
    // contains.
    return folder + "/" + sha256Hex(key) + kSuffix;
}

bool ArtCache::find(const std::string& key, const art_cache_file::Room& room) const {
    // A damaged installed file falls through to the cache's own. `room` can then be called twice,
    // the second picture overwriting what the first left half done.
    return (!installedFolder_.empty() && read(fileIn(installedFolder_, key), key, room, false)) ||
           read(fileFor(key), key, room, true);
}

bool ArtCache::has(const std::string& key) const {
    struct stat status {};
    const auto regular = [&status](const std::string& file) {
        return ::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    };
    return (!installedFolder_.empty() && regular(fileIn(installedFolder_, key))) || regular(fileFor(key));
}

bool ArtCache::read(const std::string& file, const std::string& key, const art_cache_file::Room& room,
                    bool touch) const {
    // O_NONBLOCK keeps a named pipe under this name from hanging the open. The type and size are
    // then taken from the descriptor, so they describe the very file that is read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    bool sound = false;
    struct stat status {};
    // A file larger than the whole folder may hold was never written here (and is not read into memory).
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uint64_t>(status.st_size) <= sizeLimit_) {
        std::string bytes;
        // The reason is dropped: to the caller a refused file is the same as a missing one, and a
        // later keep replaces it.
        std::string problem;
        sound = readWhole(fd, bytes, static_cast<std::size_t>(status.st_size)) &&
                art_cache_file::decode(bytes, key, room, problem);
        // Its last use, which keeps it from being among the oldest when the folder is trimmed.
        if (sound && touch) ::futimens(fd, nullptr);
    }
    ::close(fd);
    return sound;
}

void ArtCache::keep(const std::string& key, int width, int height, const void* pixels) {
    if (width <= 0 || height <= 0 || std::uint64_t(width) * std::uint64_t(height) > art_cache_file::kMaxPixels)
        return;
    const std::uint64_t bytes = pixelBytes(width, height);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // queuedBytes_ also counts the picture being written. At the default limit of 67108864
        // bytes, eight 1920 x 1080 pictures (8294400 bytes each) fit and a ninth is dropped until
        // one is done.
        if (unwritable_ || stopping_ || queuedBytes_ + bytes > sizeLimit_) return;
        queuedBytes_ += bytes; // held before the copy is made, so threads at once cannot overrun it
    }
    Write next{key, width, height, {}};
    bool queued = false;
    try {
        const auto* words = static_cast<const std::uint32_t*>(pixels);
        // The copy is made outside the lock, so a large picture holds up neither the writer nor
        // other callers.
        next.pixels.assign(words, words + std::size_t(width) * std::size_t(height));
        std::lock_guard<std::mutex> lock(mutex_);
        // Asked again because the writer may have given up on the folder during the copy; a
        // picture queued now would miss its clearing of the queue.
        if (!unwritable_ && !stopping_) {
            // Starts a writer only when the constructor could not. If this throws too, nothing is
            // queued and the bytes held above are given back below.
            if (!writer_.joinable()) writer_ = std::thread([this] { writeLoop(); });
            queue_.push_back(std::move(next));
            queued = true;
        }
    } catch (const std::exception&) {
        // No memory or no thread for it: the picture is simply not kept.
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (!queued) queuedBytes_ -= bytes;
    // The writer and flush wait on the same condition variable, so waking just one could wake the
    // wrong one.
    changed_.notify_all();
}

bool ArtCache::unwritable() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return unwritable_;
}

void ArtCache::flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

void ArtCache::writeLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // An empty queue gets past the wait only when stopping_ is set.
        if (queue_.empty()) return;
        Write next = std::move(queue_.front());
        queue_.pop_front();
        // Set under the same lock as the pop, so flush cannot see an empty queue while this
        // picture is still in hand.
        writing_ = true;
        lock.unlock();
        std::string failure;
        bool written = false;
        try {
            written = write(next, failure);
            // `written` is set before the trim, so an exception from evict does not mark the
            // folder unwritable.
            if (written) evict();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        lock.lock();
        writing_ = false;
        queuedBytes_ -= pixelBytes(next.width, next.height);
        // A false without a reason means that encode gave nothing: only that picture is skipped. A
        // reason ends all writing, and the pictures still queued give back the bytes they held.
        if (!written && !failure.empty() && !unwritable_) {
            unwritable_ = true;
            for (const Write& dropped : queue_) queuedBytes_ -= pixelBytes(dropped.width, dropped.height);
            queue_.clear();
            // Unlocked for the call, so a log function that asks this cache something does not
            // deadlock.
            lock.unlock();
            if (log_) log_("art cache: " + failure + "; art is rasterised at every start");
            lock.lock();
        }
        changed_.notify_all();
    }
}

bool ArtCache::write(const Write& write, std::string& failure) {
    if (!folderMade_) {
        if (!durable_files::makeFolders(folder_)) {
            failure = "cannot make the folder " + folder_ + ": " + std::strerror(errno);
            return false;
        }
        folderMade_ = true;
    }
    const std::string file = art_cache_file::encode(write.key, write.width, write.height, write.pixels.data());
    if (file.empty()) return false; // not compressed (no memory): this one is not kept
    const std::string target = fileFor(write.key);
    // The process number keeps games sharing the folder apart, the counter keeps this run's files
    // apart, and the form is the one isTemporaryName recognises.
    const std::string temporary =
        target + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(temporaryCount_++);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 || !durable_files::writeSynced(fd, file.data(), file.size())) {
        failure = "cannot write in " + folder_ + ": " + std::strerror(errno);
        if (fd >= 0) ::unlink(temporary.c_str());
        return false;
    }
    // The rename replaces an older picture in one step; a reader that has the old file open still
    // reads the old one whole.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = "cannot write in " + folder_ + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    durable_files::syncFolder(folder_);
    return true;
}

void ArtCache::evict() {
    DIR* dir = ::opendir(folder_.c_str());
    if (!dir) return;
    struct File {
        std::string name;
        std::uint64_t size = 0;
        struct timespec used {};
    };
    std::vector<File> files;
    std::uint64_t total = 0;
    const std::time_t now = std::time(nullptr);
    const int at = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        // Copied, because the next readdir may overwrite the entry.
        const std::string name = entry->d_name;
        const bool temporary = isTemporaryName(name);
        if (!temporary && !isPictureName(name)) continue;
        struct stat status {};
        if (::fstatat(at, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode)) continue;
        if (temporary) {
            if (now - status.st_mtim.tv_sec > kStaleTemporarySeconds) {
                ::unlinkat(at, name.c_str(), 0);
                continue;
            }
            // Counted but not listed for removal, so it can push finished pictures out.
            total += static_cast<std::uint64_t>(status.st_size); // another write under way
            continue;
        }
        // The modification time stands for the last use, because read renews it on each sound find
        // in this folder.
        files.push_back({name, static_cast<std::uint64_t>(status.st_size), status.st_mtim});
        total += files.back().size;
    }
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) {
        return a.used.tv_sec != b.used.tv_sec ? a.used.tv_sec < b.used.tv_sec : a.used.tv_nsec < b.used.tv_nsec;
    });
    // Oldest first: with sizes 30, 50 and 40 and a limit of 100, the 30 goes, and the remaining 90
    // fit. A file that cannot be removed stays in the total, so the next one is tried.
    for (const File& file : files) {
        if (total <= sizeLimit_) break;
        if (::unlinkat(at, file.name.c_str(), 0) == 0) total -= file.size;
    }
    ::closedir(dir);
}
