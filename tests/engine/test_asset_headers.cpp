// Asset headers: sizes and lengths come from the files' headers, and a damaged, truncated or strange file
// stops the start with a message naming it; it never reads past what the file holds or loops.
#include "engine/AssetLoader.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string le32(std::uint32_t v) {
    return {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
}
std::string be32(std::uint32_t v) {
    return {char(v >> 24 & 0xff), char(v >> 16 & 0xff), char(v >> 8 & 0xff), char(v & 0xff)};
}

/// A PCM WAV of `dataBytes` bytes of silence at 22050 Hz, 16-bit mono (44100 bytes a second).
std::string wav(std::uint32_t dataBytes) {
    std::string fmt = std::string("fmt ") + le32(16) + std::string("\x01\x00\x01\x00", 4) + le32(22050) +
                      le32(44100) + std::string("\x02\x00\x10\x00", 4);
    std::string data = "data" + le32(dataBytes) + std::string(dataBytes, '\0');
    return "RIFF" + le32(static_cast<std::uint32_t>(4 + fmt.size() + data.size())) + "WAVE" + fmt + data;
}

std::string png(std::uint32_t width, std::uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(width) + be32(height) +
           std::string("\x08\x06\x00\x00\x00", 5);
}

class AssetHeaders : public ::testing::Test {
protected:

    std::string put(const std::string& name, const std::string& bytes) {
        std::string path = folder_ + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    /// The message of the AssetError that `read` throws, or "" when it throws none.
    template <class Read> static std::string errorOf(Read read) {
        try {
            read();
        } catch (const AssetError& error) {
            return error.what();
        }
        return "";
    }

    ScratchFolder scratch_{"asset-headers"};
    std::string folder_ = scratch_.path();
};

TEST_F(AssetHeaders, ReadsLengthsAndSizesOfSoundFiles) {
    EXPECT_FLOAT_EQ(readWavLength(put("a.wav", wav(44100))), 1.0f);
    // A data chunk that claims more than the file holds counts what is there.
    std::string cut = wav(44100);
    cut.resize(cut.size() - 22050);
    EXPECT_FLOAT_EQ(readWavLength(put("cut.wav", cut)), 0.5f);

    int width = 0, height = 0;
    readImageSize(put("p.png", png(640, 480)), width, height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    readImageSize(put("s.svg", "<?xml version=\"1.0\"?>\n<svg xmlns=\"x\" width=\"120px\" height='80'>"),
                  width, height);
    EXPECT_EQ(width, 120);
    EXPECT_EQ(height, 80);
}

TEST_F(AssetHeaders, DamagedSoundFilesStopWithAMessageNamingTheFile) {
    std::string full = wav(100);
    std::string hugeChunk = full.substr(0, 12) + "LIST" + le32(0xFFFFFFF8u) + full.substr(12);
    std::string hugeData = full.substr(0, 40) + le32(0xFFFFFFFFu) + full.substr(44);
    std::string noFormat = full.substr(0, 12) + full.substr(36);
    struct Case {
        const char* name;
        std::string bytes;
        const char* message; // "" when the file reads
    };
    for (const Case& c :
         {Case{"truncated28.wav", full.substr(0, 28), "WAV file with a damaged format chunk"},
          Case{"truncated20.wav", full.substr(0, 20), "WAV file with a damaged format chunk"},
          Case{"truncated12.wav", full.substr(0, 12), "WAV file without sound data"},
          Case{"header.wav", full.substr(0, 11), "not a WAV file"}, Case{"empty.wav", "", "not a WAV file"},
          Case{"huge_chunk.wav", hugeChunk, "WAV file without sound data"},
          Case{"fffffff8.wav", full.substr(0, 36) + "data" + le32(0xFFFFFFF8u), ""},
          Case{"huge_data.wav", hugeData, ""},
          Case{"short_fmt.wav", full.substr(0, 16) + le32(8) + full.substr(20), "damaged format chunk"},
          Case{"no_format.wav", noFormat, "WAV file without a format chunk"}}) {
        const std::string path = put(c.name, c.bytes);
        const auto began = std::chrono::steady_clock::now();
        const std::string error = errorOf([&] { readWavLength(path); });
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1)) << c.name;
        if (*c.message == '\0') {
            EXPECT_EQ(error, "") << c.name;
        } else {
            EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
            EXPECT_NE(error.find(path), std::string::npos) << c.name << ": " << error;
        }
    }
}

TEST_F(AssetHeaders, ImagesOutOfRangeOrUnreadableStopWithAMessage) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    for (const Case& c :
         {Case{"zero.png", png(0, 10), "size out of range"},
          Case{"negative.png", png(0x80000000u, 10), "size out of range"},
          Case{"short.png", png(10, 10).substr(0, 20), "not an SVG or PNG image"},
          Case{"huge.svg", "<svg width=\"99999999999999999999\" height=\"4\">", "width out of range"},
          Case{"dots.svg", "<svg width=\"...\" height=\"4\">", "width out of range"},
          Case{"nothing.svg", std::string(5000, ' '), "not an SVG or PNG image"}}) {
        const std::string path = put(c.name, c.bytes);
        int width = 0, height = 0;
        const std::string error = errorOf([&] { readImageSize(path, width, height); });
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(path), std::string::npos) << c.name << ": " << error;
    }
}

TEST_F(AssetHeaders, WhatIsNotARegularFileIsNamedNotWaitedOn) {
    fs::create_directory(folder_ + "/folder.wav");
    ASSERT_EQ(::mkfifo((folder_ + "/pipe.svg").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder_ + "/zero.svg");
    int width = 0, height = 0;
    EXPECT_EQ(errorOf([&] { readWavLength(folder_ + "/folder.wav"); }),
              "asset cannot be read: " + folder_ + "/folder.wav: a folder, not a file");
    EXPECT_EQ(errorOf([&] { readImageSize(folder_ + "/pipe.svg", width, height); }),
              "asset cannot be read: " + folder_ + "/pipe.svg: a pipe, not a regular file");
    EXPECT_EQ(errorOf([&] { readImageSize(folder_ + "/zero.svg", width, height); }),
              "asset cannot be read: " + folder_ + "/zero.svg: a device, not a regular file");
    EXPECT_EQ(errorOf([&] { readWavLength(folder_ + "/none.wav"); }),
              "missing asset: " + folder_ + "/none.wav");
}

} // namespace
