// A folder of a test's own: made fresh under the system's temporary folder (honouring TMPDIR) and
// removed with everything in it when the test is done, whatever the test left in it (read-only
// folders too).
#pragma once

#include <string>

class ScratchFolder {
public:
    /// `purpose` names the folder ("brainwheel-<purpose>-XXXXXX"), so a left-over one tells whose it was.
    explicit ScratchFolder(const std::string& purpose = "test");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    /// The path of `name` inside the folder.
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    /// Writes `bytes` to `name` inside the folder (replacing it); returns its path.
    std::string write(const std::string& name, const std::string& bytes) const;
    /// Removes everything inside the folder.
    void empty() const;

private:
    std::string path_;
};
