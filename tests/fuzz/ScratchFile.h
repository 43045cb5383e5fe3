// A file for a fuzz input to be read from, in a folder of the fuzz run's own (in memory where the
// system has /dev/shm, so saves and fsyncs cost little).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

inline const std::string& scratchFolder() {
    static const std::string folder = [] {
        std::string pattern =
            (::access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : std::string("/tmp")) +
            "/brainwheel-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return folder;
}

/// Replaces `name` in the scratch folder with `size` bytes of `data`; returns its path.
inline std::string writeScratch(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::string path = scratchFolder() + "/" + name;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) std::abort();
    if (size && std::fwrite(data, 1, size, out) != size) std::abort();
    std::fclose(out);
    return path;
}

/// Stops the run as a finding: an input broke a promise of the code under test.
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "fuzz check failed: %s\n", #condition);                                     \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)
