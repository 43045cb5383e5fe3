// Reading the files the game is given (settings, scripts, preferences, asset headers) without being
// fooled by what sits at the path: only a regular file is read, opening never blocks (a FIFO is refused,
// not waited on), and a read is bounded, so a link to /dev/zero or a huge file cannot eat the memory.
// POSIX files only; no SDL.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class RegularFile final {
public:
    /// The largest file read whole (scripts, settings, preferences, images read for their size).
    static constexpr std::uint64_t kMaxWholeBytes = 4u << 20;

    /// Opens `path` for reading; check `isOpen()`, and `failure()` for why not.
    explicit RegularFile(const std::string& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    /// Why the file could not be opened or read: "No such file or directory", "a folder, not a file", ...
    const std::string& failure() const { return failure_; }
    /// errno of a failed open (ENOENT: nothing there), or 0.
    int openError() const { return openError_; }
    /// Size in bytes when opened.
    std::uint64_t size() const { return size_; }

    /// Up to `count` bytes from `offset` (fewer at the end of the file); nullopt on a read error.
    std::optional<std::string> readAt(std::uint64_t offset, std::size_t count);
    /// The whole file, or nullopt when it is larger than `maxBytes` or a read fails (see failure()).
    std::optional<std::string> readAll(std::uint64_t maxBytes = kMaxWholeBytes);

private:
    int fd_ = -1;
    int openError_ = 0;
    std::uint64_t size_ = 0;
    std::string failure_;
};

/// What a file of `mode` (st_mode) is when it is no regular file: "a folder, not a file", "a pipe, not a
/// regular file", ...
std::string notRegularFileKind(unsigned mode);

/// The whole regular file at `path`, or nullopt with `reason` set ("No such file or directory", ...).
std::optional<std::string> readRegularFile(const std::string& path, std::string& reason);
