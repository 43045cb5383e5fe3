// The POSIX steps that make a written file survive a crash: folders made with their parents, a file's
// bytes synced before it is renamed into place, and the folder synced after. Used by the crash-safe
// documents (AtomicDocument) and the art kept on disk (ArtCache). No SDL.
#pragma once

#include <cstddef>
#include <string>

namespace durable_files {

/// The folder part of a path ("." for a bare name, "/" for a file in the root).
std::string folderOf(const std::string& file);
/// Makes a rename or a new entry in `folder` durable. Folders that cannot be synced (some file systems
/// refuse fsync on a folder) count as synced: there is nothing more to do for them.
bool syncFolder(const std::string& folder);
/// Creates `folder` and its missing parents (mode 0755); true when it exists as a folder afterwards,
/// false with errno set otherwise.
bool makeFolders(const std::string& folder);
/// Writes `size` bytes to the new file `fd` and fsyncs it; false with errno set. Closes `fd` either way.
bool writeSynced(int fd, const void* bytes, std::size_t size);

} // namespace durable_files
