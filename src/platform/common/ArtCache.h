// Rasterised art kept on disk, so that a picture is rasterised once per size and not at every start:
// the next start (or the next showing of a scene at that window size) reads its pixels back instead,
// in about a millisecond where rasterising took tens.
//
// A picture is kept under its key: the digest of the art file's bytes, the size in pixels, and the name
// and version of what rasterised it (pixels from another rasteriser are never taken for its own). The
// file is named after the key's digest (<64 hex digits>.art) and holds the key too (see ArtCacheFile),
// so a file that is damaged, cut short, foreign or of another size is refused and written anew.
//
// Writes go to a thread of their own, so neither the first frame nor a rasterising worker waits for a
// disk: each is written to a temporary file (<name>.tmp.<process>.<n>), synced and renamed into place.
// After a write, and once at the start (a folder filled under a larger limit, or by several games at once),
// the oldest files (by their last use) go until the folder's files fit in the size limit. Only files of
// these two names are ever removed from the folder. A folder that cannot be made or written is said
// once in the log, and the game goes on rasterising.
//
// Beside it there may be a folder of art installed with the game (rasterised at build time for the
// usual window sizes, the same files and keys): read first, never written nor trimmed.
//
// find and keep may be called from several threads at once. The log function is called on the
// writer's thread. No SDL.
#pragma once

#include "platform/common/ArtCacheFile.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class ArtCache final {
  public:
    using LogFunction = std::function<void(const std::string&)>;
    /// The folder's files are kept under this many bytes.
    static constexpr std::uint64_t kDefaultSizeLimit = std::uint64_t(64) << 20;

    /// The folder that the command line's `option` names: itself, none for "off", or when empty the
    /// desktop's own, $XDG_CACHE_HOME/brainwheel/art (an absolute one), else $HOME/.cache/brainwheel/art
    /// (none when neither is known). A folder named "off" is given as ./off.
    static std::string folderFor(const std::string& option, const char* xdgCacheHome, const char* home);
    /// The cache of folderFor's folder (none for "off", or when no folder is known), reading the pictures
    /// of `installedFolder` (the art drawn when the game was built) before its own.
    static std::unique_ptr<ArtCache> open(const std::string& option, const char* xdgCacheHome, const char* home,
                                          std::string installedFolder, LogFunction log);
    /// The key of the pixels that `rasteriser` (its name and version) makes of `sourceBytes` (an art
    /// file's whole contents) at `width` x `height`.
    static std::string keyFor(std::string_view sourceBytes, int width, int height, const std::string& rasteriser);

    ArtCache(std::string folder, LogFunction log, std::uint64_t sizeLimit = kDefaultSizeLimit);
    /// Finishes the writes in hand.
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    const std::string& folder() const { return folder_; }
    /// Pictures are looked for in `folder` (read only) before the cache's own; set before the first find.
    void setInstalledFolder(std::string folder) { installedFolder_ = std::move(folder); }
    /// Reads the pixels kept for `key` into the room that `room` gives for their size (width * height
    /// 32-bit words, rows without padding); false when none are kept, the file is not sound, or the room
    /// was refused.
    bool find(const std::string& key, const art_cache_file::Room& room) const;
    /// Whether a file is kept for `key` (in the installed folder or the cache's own), unread.
    bool has(const std::string& key) const;
    /// Keeps a copy of `width` x `height` pixels for `key` (written in the background; dropped when the
    /// writes in hand already hold as much as the size limit, or the folder cannot be written).
    void keep(const std::string& key, int width, int height, const void* pixels);
    /// Whether the folder was found not to take writes (said once in the log): nothing more is kept.
    bool unwritable() const;
    /// Waits until the writes in hand are done.
    void flush();

  private:
    struct Write {
        std::string key;
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;
    };
    std::string fileFor(const std::string& key) const { return fileIn(folder_, key); }
    static std::string fileIn(const std::string& folder, const std::string& key);
    /// Reads the picture of `key` from `file`; `touch` marks it used (for the trim).
    bool read(const std::string& file, const std::string& key, const art_cache_file::Room& room, bool touch) const;
    void writeLoop();
    /// Writes one picture; false (with the reason) when the folder cannot take it.
    bool write(const Write& write, std::string& failure);
    void evict();

    const std::string folder_;
    const LogFunction log_;
    const std::uint64_t sizeLimit_;
    std::string installedFolder_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Write> queue_;
    std::uint64_t queuedBytes_ = 0;
    bool writing_ = false; ///< a write, or the trim at the start, is under way
    bool stopping_ = false;
    bool unwritable_ = false; ///< said once; nothing more is written in this run
    bool folderMade_ = false;
    unsigned long temporaryCount_ = 0;
    std::thread writer_;
};
