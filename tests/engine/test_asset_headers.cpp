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
#include <vector>

namespace fs = std::filesystem;

namespace {

// Builds small Ogg Opus, PNG and SVG files byte by byte, writes them to a scratch folder and
// checks what readClipHeader and readImageSize make of them. Numbers are packed little-endian for
// Ogg and Opus and big-endian for PNG; packets are then laced into pages, and pages are joined
// into a clip. Each test hands a path to a reader and either compares the values it returns or
// catches the message of its AssetError. The tables of bad files demand both the reason and the
// path in that message.
std::string le32(std::uint32_t v) {
    return {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
}
// Most significant byte first, as PNG stores its integers: 640 becomes 00 00 02 80.
std::string be32(std::uint32_t v) {
    return {char(v >> 24 & 0xff), char(v >> 16 & 0xff), char(v >> 8 & 0xff), char(v & 0xff)};
}

/// One Ogg page of the stream `serial`: its lacing values, then its body.
std::string rawPage(std::uint32_t serial, std::uint32_t sequence, const std::string& lacing, const std::string& body) {
    // Version, flags, granule position and checksum are all written as zero, so these pages suit
    // only a reader that does not insist on them. The lacing count is a single byte, which limits
    // a page to 255 lacing values.
    return "OggS" + std::string(2, '\0') + std::string(8, '\0') + le32(serial) + le32(sequence) + le32(0) +
           char(lacing.size()) + lacing + body;
}

/// One Ogg page holding whole packets.
std::string oggPage(std::uint32_t serial, std::uint32_t sequence, const std::vector<std::string>& packets) {
    std::string lacing, body;
    for (const std::string& packet : packets) {
        std::size_t left = packet.size();
        // A lacing value of 255 means the packet goes on, and a smaller one ends it. A packet of
        // 600 bytes gives 255, 255, 90; one of exactly 510 gives 255, 255, 0, where the closing
        // zero is needed or the packet would run into the next page.
        for (; left >= 255; left -= 255) lacing += char(255);
        lacing += char(left);
        body += packet;
    }
    return rawPage(serial, sequence, lacing, body);
}

// The 19-byte identification header: version 1, one channel, a pre-skip of 312 (38 01 in
// little-endian), the input sample rate, then zero gain and mapping family.
std::string opusHead() {
    return "OpusHead" + std::string("\x01\x01\x38\x01", 4) + le32(22050) + std::string(3, '\0');
}

// The 7 is the byte length of "encoder". Every string is preceded by its length and the list by
// its count, so a reader has to check each length against the bytes that are left.
std::string opusTags(const std::vector<std::string>& comments) {
    std::string tags = "OpusTags" + le32(7) + "encoder" + le32(static_cast<std::uint32_t>(comments.size()));
    for (const std::string& comment : comments) tags += le32(static_cast<std::uint32_t>(comment.size())) + comment;
    return tags;
}

/// An Ogg Opus clip as an encoder writes it: the identification header alone on the first page, the
/// comment header on the second, then a page of (here empty) audio.
std::string opus(const std::vector<std::string>& comments) {
    return oggPage(7, 0, {opusHead()}) + oggPage(7, 1, {opusTags(comments)}) + oggPage(7, 2, {std::string(40, 'a')});
}

// Only the signature and the 13-byte IHDR chunk, without its checksum or any pixels, 29 bytes in
// all. The explicit lengths matter for the last string, which would otherwise end at its first
// zero byte.
std::string png(std::uint32_t width, std::uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(width) + be32(height) +
           std::string("\x08\x06\x00\x00\x00", 5);
}

class AssetHeaders : public ::testing::Test {
protected:

    std::string put(const std::string& name, const std::string& bytes) {
        std::string path = folder_ + "/" + name;
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before a reader opens the path. Binary mode keeps line ends as given.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    /// The message of the AssetError that `read` throws, or "" when it throws none.
    template <class Read> static std::string errorOf(Read read) {
        // Only AssetError is turned into text. Another exception type escapes and fails the test,
        // and the "" of a read that succeeded contains none of the expected messages.
        try {
            read();
        } catch (const AssetError& error) {
            return error.what();
        }
        return "";
    }

    // Must stay declared before folder_, whose initialiser reads its path.
    ScratchFolder scratch_{"asset-headers"};
    std::string folder_ = scratch_.path();
};

TEST_F(AssetHeaders, ReadsClipLengthsAndWordsAndImageSizes) {
    // The length is the clip's own, to the sample: 56116 samples at 22050 Hz is what the game waits on.
    ClipHeader voice = readClipHeader(put("a.opus", opus({"ENCODER=x", "LENGTH=56116/22050", "CAPTION=Well done!"})));
    // Compared exactly: the division is done in double and rounded to float once, so a reader
    // dividing in float could differ in the last bit.
    EXPECT_EQ(voice.length, static_cast<float>(56116.0 / 22050.0));
    EXPECT_EQ(voice.caption, "Well done!");
    // Names are case-blind; an effect has no words.
    ClipHeader effect = readClipHeader(put("b.opus", opus({"length=22050/22050"})));
    EXPECT_EQ(effect.length, 1.0f);
    EXPECT_EQ(effect.caption, "");
    // A comment header spread over pages, and a second stream's pages between them, read the same.
    std::string tags = opusTags({"LENGTH=441/44100", "PADDING=" + std::string(600, 'p')});
    // The comment packet is 655 bytes long. Its first 510 fill two lacing values of 255 with no
    // closing value, so it continues with the other 145 on the next page. The page of stream 9
    // must be skipped by its serial number.
    std::string spread = oggPage(7, 0, {opusHead()}) + oggPage(9, 0, {"other"}) +
                         rawPage(7, 1, std::string(2, char(255)), tags.substr(0, 510)) + // the packet goes on
                         oggPage(7, 2, {tags.substr(510)});
    EXPECT_FLOAT_EQ(readClipHeader(put("spread.opus", spread)).length, 0.01f);

    // The clips the game ships, as the asset tool wrote them.
    ClipHeader shipped = readClipHeader(std::string(TEST_ASSETS) + "/sounds/phrase/0.opus");
    EXPECT_EQ(shipped.length, static_cast<float>(56116.0 / 22050.0));
    EXPECT_EQ(shipped.caption, "Fifteen! Put the numbers in order.");
    EXPECT_EQ(readClipHeader(std::string(TEST_ASSETS) + "/sounds/effect/10.opus").length,
              static_cast<float>(1103.0 / 22050.0));

    int width = 0, height = 0;
    readImageSize(put("p.png", png(640, 480)), width, height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    // Covers an XML declaration before the tag, a "px" suffix and both kinds of quotes. The
    // variables still hold 640 and 480, so a value left unwritten shows up.
    readImageSize(put("s.svg", "<?xml version=\"1.0\"?>\n<svg xmlns=\"x\" width=\"120px\" height='80'>"),
                  width, height);
    EXPECT_EQ(width, 120);
    EXPECT_EQ(height, 80);
}

TEST_F(AssetHeaders, DamagedSoundFilesStopWithAMessageNamingTheFile) {
    const std::string full = opus({"LENGTH=100/22050"});
    // The comment claims 0xFFFFFFF0 bytes. Its text starts at offset 27 of the packet, and 27 +
    // 0xFFFFFFF0 wraps to 11 in 32 bits, so an end computed that way would seem to lie inside the
    // packet.
    std::string hugeTag = oggPage(7, 0, {opusHead()}) + oggPage(7, 1, {"OpusTags" + le32(7) + "encoder" + le32(1) +
                                                                     le32(0xFFFFFFF0u) + "LENGTH=1/1"});
    std::string endless = oggPage(7, 0, {opusHead()});
    // 300 pages of 255 bytes make 76500 bytes without a closing lacing value; the reader is
    // expected to give up on size before it reaches the end of the file.
    for (int i = 0; i < 300; ++i) // a comment packet that never ends, page after page
        endless += rawPage(7, 1 + i, std::string(1, char(255)), std::string(255, 'x'));
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    // The first page of `full` is 47 bytes: 27 of header, one lacing value and 19 of OpusHead.
    // Cutting at 30 therefore leaves two bytes of that packet, and cutting at 47 + 40 stops the
    // second page right after the encoder string's length.
    for (const Case& c :
         {Case{"empty.opus", "", "not an Ogg Opus file"},
          Case{"wav.opus", "RIFF\x24\0\0\0WAVEfmt ", "not an Ogg Opus file"},
          Case{"vorbis.opus", oggPage(7, 0, {"\x01vorbis" + std::string(22, '\0')}) + oggPage(7, 1, {"\x03vorbis"}),
               "not an Ogg Opus file"},
          Case{"cut_first.opus", full.substr(0, 30), "damaged header"},
          Case{"cut_tags.opus", full.substr(0, 47 + 40), "damaged header"},
          Case{"no_tags.opus", oggPage(7, 0, {opusHead()}), "damaged header"},
          Case{"not_tags.opus", oggPage(7, 0, {opusHead()}) + oggPage(7, 1, {"OpusTagz"}), "damaged comment header"},
          Case{"huge_tag.opus", hugeTag, "damaged comment header"},
          Case{"endless.opus", endless, "comment header too large"},
          Case{"no_length.opus", opus({"CAPTION=Hello"}), "without its length"},
          Case{"no_rate.opus", opus({"LENGTH=100"}), "bad LENGTH comment \"100\""},
          Case{"zero_rate.opus", opus({"LENGTH=100/0"}), "bad LENGTH comment"},
          Case{"zero.opus", opus({"LENGTH=0/22050"}), "bad LENGTH comment"},
          Case{"negative.opus", opus({"LENGTH=-5/22050"}), "bad LENGTH comment"},
          Case{"hours.opus", opus({"LENGTH=99999999999/22050"}), "bad LENGTH comment"},
          Case{"fast.opus", opus({"LENGTH=100/999999"}), "bad LENGTH comment"},
          Case{"float.opus", opus({"LENGTH=1.5/22050"}), "bad LENGTH comment"}}) {
        const std::string path = put(c.name, c.bytes);
        const auto began = std::chrono::steady_clock::now();
        const std::string error = errorOf([&] { readClipHeader(path); });
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1)) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(path), std::string::npos) << c.name << ": " << error;
    }
}

TEST_F(AssetHeaders, ImagesOutOfRangeOrUnreadableStopWithAMessage) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    // 0x80000000 is one more than the largest 32-bit signed int and would turn negative if merely
    // cast. Twenty bytes of PNG end just before the height. Twenty nines overflow even 64 bits,
    // and "..." looks like part of a number but has no digit.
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
    // Opening a pipe for reading normally blocks until a writer appears, and /dev/zero never ends,
    // so the reader has to look at the file's type before it reads. The symbolic link makes sure
    // the type is that of the target, not of the link.
    fs::create_directory(folder_ + "/folder.opus");
    ASSERT_EQ(::mkfifo((folder_ + "/pipe.svg").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder_ + "/zero.svg");
    int width = 0, height = 0;
    EXPECT_EQ(errorOf([&] { readClipHeader(folder_ + "/folder.opus"); }),
              "asset cannot be read: " + folder_ + "/folder.opus: a folder, not a file");
    EXPECT_EQ(errorOf([&] { readImageSize(folder_ + "/pipe.svg", width, height); }),
              "asset cannot be read: " + folder_ + "/pipe.svg: a pipe, not a regular file");
    EXPECT_EQ(errorOf([&] { readImageSize(folder_ + "/zero.svg", width, height); }),
              "asset cannot be read: " + folder_ + "/zero.svg: a device, not a regular file");
    EXPECT_EQ(errorOf([&] { readClipHeader(folder_ + "/none.opus"); }),
              "missing asset: " + folder_ + "/none.opus");
}

} // namespace
