/*
 * Makes a uniquely named temporary folder and deletes it with its owner, first restoring owner
 * permissions so that locked subfolders can be listed and emptied.
 */
#include "support/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <stdlib.h>

namespace fs = std::filesystem;

namespace {

/// Makes every folder below `root` writable again, so a test that locked one cannot keep it.
void unlock(const fs::path& root) {
    std::error_code ignored;
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ignored);
    // Each folder is unlocked before the increment descends into it, so nested locked ones open in
    // turn. Symlinks are skipped because changing permissions would follow them to targets outside
    // the folder.
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored))
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
}

} // namespace

ScratchFolder::ScratchFolder(const std::string& purpose) {
    std::string pattern = (fs::temp_directory_path() / ("brainwheel-" + purpose + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so `pattern` holds the real path only after this call.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder at " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    unlock(path_);
    // Error codes replace exceptions here, as one leaving a destructor would end the test program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string ScratchFolder::write(const std::string& name, const std::string& bytes) const {
    const std::string file = *this / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + file);
    return file;
}

void ScratchFolder::empty() const {
    unlock(path_);
    for (const auto& entry : fs::directory_iterator(path_))
        fs::remove_all(entry.path());
}
