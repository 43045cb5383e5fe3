// Reading the files the game is given: a whole regular file up to the bound, and a clear reason otherwise.
#include "engine/RegularFile.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(RegularFile, ReadsWholeFilesUpToTheBoundAndRefusesLarger) {
    ScratchFolder scratch("regular-file");
    const std::string folder = scratch.path();
    struct Case {
        std::size_t bytes;
        bool read;
    };
    // 100 is the bound itself and must still be read, while 101 is the first size refused. The
    // empty file gives an empty string, not a missing one.
    for (Case c : {Case{0, true}, Case{1, true}, Case{100, true}, Case{101, false}, Case{70000, false}}) {
        const std::string path = folder + "/f" + std::to_string(c.bytes);
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before it is opened for reading.
        std::ofstream(path, std::ios::binary) << std::string(c.bytes, 'x');
        RegularFile file(path);
        ASSERT_TRUE(file.isOpen());
        std::optional<std::string> text = file.readAll(100);
        EXPECT_EQ(text.has_value(), c.read) << c.bytes;
        EXPECT_EQ(text ? *text : file.failure(),
                  c.read ? std::string(c.bytes, 'x') : "larger than 100 bytes");
    }
    std::string reason;
    EXPECT_EQ(readRegularFile(folder + "/f100", reason), std::string(100, 'x'));
    // Failure comes back as an empty optional, with the cause left in reason.
    EXPECT_FALSE(readRegularFile(folder + "/none", reason));
    EXPECT_EQ(reason, "No such file or directory");
    EXPECT_FALSE(readRegularFile(folder, reason));
    EXPECT_EQ(reason, "a folder, not a file");
}
