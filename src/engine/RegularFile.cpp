/*
 * Opens a path once, checks what was opened, then reads through that same descriptor. The
 * constructor either keeps a descriptor of a regular file or leaves fd_ at -1 with the reason in
 * failure_, and the reads return nullopt in that case. readAll builds on readAt, and
 * readRegularFile wraps open, read and close in one call.
 */
#include "engine/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string notRegularFileKind(unsigned mode) {
    if (S_ISDIR(mode)) return "a folder, not a file";
    if (S_ISFIFO(mode)) return "a pipe, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a regular file";
    if (S_ISSOCK(mode)) return "a socket, not a regular file";
    return "not a regular file";
}

namespace {

std::string sizeText(std::uint64_t bytes) {
    // Megabytes are rounded down: 4194304 gives "4 MB", while 1000 gives "1000 bytes".
    return bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MB" : std::to_string(bytes) + " bytes";
}

} // namespace

RegularFile::RegularFile(const std::string& path) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        openError_ = errno;
        failure_ = std::strerror(errno);
        return;
    }
    struct stat status{};
    // Asks about the open descriptor, not the path, so the file checked is the file read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &status) != 0) {
        openError_ = errno;
        failure_ = std::strerror(errno);
        ::close(fd);
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        openError_ = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        failure_ = notRegularFileKind(status.st_mode);
        ::close(fd);
        return;
    }
    // Set only after the checks have passed, so isOpen() also means a regular file.
    fd_ = fd;
    size_ = static_cast<std::uint64_t>(status.st_size);
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> RegularFile::readAt(std::uint64_t offset, std::size_t count) {
    if (fd_ < 0) return std::nullopt;
    std::string data(count, '\0');
    std::size_t got = 0;
    while (got < count) {
        // pread may return fewer bytes than asked, so the loop goes on from offset + got until
        // count is reached or the file ends.
        const ssize_t n = ::pread(fd_, data.data() + got, count - got, static_cast<off_t>(offset + got));
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            failure_ = std::strerror(errno);
            return std::nullopt;
        }
        got += static_cast<std::size_t>(n);
    }
    data.resize(got);
    return data;
}

std::optional<std::string> RegularFile::readAll(std::uint64_t maxBytes) {
    if (fd_ < 0) return std::nullopt;
    // Refuses a file already too large before a buffer of its size is allocated.
    if (size_ > maxBytes) {
        failure_ = "larger than " + sizeText(maxBytes);
        return std::nullopt;
    }
    // The size seen at opening, and one byte more to tell a file that has grown since; a grown file is
    // read on in chunks, the bound still holding.
    std::string data;
    for (std::uint64_t at = 0, want = size_ + 1; at <= maxBytes; want = 65536) {
        // Asks for at most one byte past the bound, enough to prove the file too large. A file of
        // 10 bytes is asked for 11, gives 10 and is returned at once; one that grew to 11 or more
        // goes round again.
        const auto asked = static_cast<std::size_t>(std::min(want, maxBytes + 1 - at));
        std::optional<std::string> chunk = readAt(at, asked);
        if (!chunk) return std::nullopt;
        at += chunk->size();
        data += *chunk;
        if (chunk->size() < asked) return data; // the end of the file
    }
    failure_ = "larger than " + sizeText(maxBytes);
    return std::nullopt;
}

std::optional<std::string> readRegularFile(const std::string& path, std::string& reason) {
    RegularFile file(path);
    std::optional<std::string> text = file.readAll();
    if (!text) reason = file.failure();
    return text;
}
