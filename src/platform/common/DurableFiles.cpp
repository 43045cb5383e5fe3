/*
 * Holds the POSIX steps for making files and folders durable. makeFolders syncs the parent of each
 * folder it creates through folderOf and syncFolder, while writeSynced deals only with a file's
 * own bytes. A caller that renames the written file into place must still sync its folder.
 * Failures are told through errno, so it is saved wherever a close comes in between.
 */
#include "platform/common/DurableFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace durable_files {

std::string folderOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return file.substr(0, slash);
}

bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    errno = error;
    return result == 0 || error == EINVAL || error == ENOTSUP;
}

bool makeFolders(const std::string& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) return true;
        errno = ENOTDIR;
        return false;
    }
    // The search starts at 1 to skip a leading slash. "a/b/c" is tried as "a", "a/b", then whole,
    // when find gives npos; parts that exist answer EEXIST and are passed over.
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

bool writeSynced(int fd, const void* bytes, std::size_t size) {
    const char* data = static_cast<const char*>(bytes);
    std::size_t written = 0;
    while (written < size) {
        const ssize_t put = ::write(fd, data + written, size - written);
        // A signal arrived before anything was written, so the same bytes are tried again.
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            // A write of 0 bytes sets no errno, so EIO stands in and the loop cannot spin without
            // progress.
            const int error = put < 0 ? errno : EIO;
            ::close(fd);
            errno = error;
            return false;
        }
        written += static_cast<std::size_t>(put);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    return ::close(fd) == 0;
}

} // namespace durable_files
