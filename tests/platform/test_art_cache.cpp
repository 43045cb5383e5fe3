// The art kept on disk: a picture read back is the picture kept, byte for byte; a file that is cut
// short, damaged, foreign or of another size is refused (never shown) and written anew; a folder that
// cannot be made is one log line; the folder stays within its size limit by dropping the least recently
// used pictures, and nothing but the cache's own files is ever removed.
#include "platform/common/ArtCache.h"
#include "platform/common/ArtCacheFile.h"
#include "platform/common/Sha256.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The default value, 0 x 0 with no pixels, doubles as "no picture": found() returns it for a miss,
// and the tests recognise a miss by empty pixels. A kept picture therefore needs at least one
// pixel to be told from a miss.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// A picture whose pixels differ from one another and from those of other seeds.
Picture makePicture(int width, int height, std::uint32_t seed) {
    // The width is widened to size_t before multiplying, so the count is not computed in int.
    Picture picture{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
    // Both multipliers are odd, so multiplying by them modulo 2^32 maps different inputs to
    // different results. Two pictures of different seeds thus differ at every shared index, not
    // just somewhere, and a mix-up of keys cannot pass as equal. Each seventh pixel has its top
    // byte inverted on top of that.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = seed * 2654435761u ^ static_cast<std::uint32_t>(i * 40503u) ^ (i % 7 == 0 ? 0xff000000u : 0);
    return picture;
}

/// What decode made of `file`: the picture, or nothing (with the reason).
struct Decoded {
    // Look at this first: the picture may already have its size and some pixels when decoding
    // fails, so it means something only when this is true.
    bool sound = false;
    std::string problem;
    Picture picture;
};
// Decodes through a callback that provides the memory for the pixels once the size is known. With
// the default -1 any size is taken; with a room size given, another size gets a null pointer,
// which is how a caller refuses a picture. For example, room 5 x 4 against a file of 6 x 4 gives
// null.
Decoded decodeWith(const std::string& file, const std::string& key, int roomWidth = -1, int roomHeight = -1) {
    Decoded out;
    auto room = [&](int width, int height) -> void* {
        if (roomWidth >= 0 && (width != roomWidth || height != roomHeight)) return nullptr;
        out.picture = Picture{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
        return out.picture.pixels.data();
    };
    out.sound = art_cache_file::decode(file, key, room, out.problem);
    return out;
}

// Looks `key` up the way a caller of the cache does, giving it memory on demand. A hit also counts
// as a use of the picture, which the trimming test relies on, so calling this changes which
// picture goes next.
Picture found(const ArtCache& cache, const std::string& key) {
    Picture picture;
    auto room = [&](int width, int height) -> void* {
        picture = Picture{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
        return picture.pixels.data();
    };
    // A fresh empty picture is returned rather than `picture`, since the callback may have sized
    // that one before the read failed.
    if (!cache.find(key, room)) return {};
    return picture;
}

// The sizes are compared as well as the pixels because 6 x 4 and 4 x 6 hold equally many pixels
// and could match as plain vectors.
bool same(const Picture& a, const Picture& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// Names come back sorted, as readdir promises no order. Names starting with a dot are left out,
// which covers "." and ".." but would also hide a dot file left in the folder. A folder that
// cannot be opened gives an empty list.
std::vector<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            if (entry->d_name[0] != '.') names.insert(entry->d_name);
        ::closedir(dir);
    }
    return {names.begin(), names.end()};
}

// Repeats the cache's naming rule, the hex digest of the key plus ".art", so that tests can reach
// a picture's file directly. If the cache names its files otherwise, the tests that go through
// this path break.
std::string artFile(const std::string& folder, const std::string& key) {
    return folder + "/" + sha256Hex(key) + ".art";
}

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so compare with content that is not empty.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// Sets the last use (modification time) of `path` to `secondsAgo` before now.
void setAge(const std::string& path, int secondsAgo) {
    // utimensat takes the access time first and the modification time second; both get the same
    // moment. The function returns void because a fatal gtest assertion needs that, and a failure
    // here leaves only this helper, not the test that called it.
    struct timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= secondsAgo;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// Collects log lines under a lock, so the cache may log from another thread. The function handed
// out keeps a pointer to this object, so it must outlive the cache: declare it first. Tests read
// `lines` without the lock, hence only after flush().
struct Lines {
    std::mutex mutex;
    std::vector<std::string> lines;
    ArtCache::LogFunction log() {
        return [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex);
            lines.push_back(line);
        };
    }
};

} // namespace

// SHA-256 works on blocks of 64 bytes and appends one marker byte and an 8-byte length. With 55
// bytes that makes 55 + 1 + 8 = 64, one full block; 56 bytes spill into a second. 119 and 120 are
// the same edge one block later, and 63 to 65 surround the block size itself. The million letters
// fill exactly 15625 blocks, so the padding gets a block of its own.
TEST(Sha256, KnownDigestsAcrossTheBlockEdges) {
    struct Case {
        std::string message;
        const char* digest;
    };
    const std::vector<Case> cases = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
        {std::string(119, 'a'), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
        {std::string(120, 'a'), "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) EXPECT_EQ(sha256Hex(c.message), c.digest) << c.message.size() << " bytes";
}

// One input changes per line, so a failure names the part that the key leaves out. A key missing
// one of them would let a picture made from older art, at another size or by another rasteriser be
// taken for the wanted one.
TEST(ArtCache, KeysDifferByArtSizeAndRasteriser) {
    const std::string key = ArtCache::keyFor("<svg/>", 450, 720, "SDL_image 2.6.3");
    EXPECT_NE(key, ArtCache::keyFor("<svg />", 450, 720, "SDL_image 2.6.3"));
    EXPECT_NE(key, ArtCache::keyFor("<svg/>", 451, 720, "SDL_image 2.6.3"));
    EXPECT_NE(key, ArtCache::keyFor("<svg/>", 450, 721, "SDL_image 2.6.3"));
    EXPECT_NE(key, ArtCache::keyFor("<svg/>", 450, 720, "SDL_image 2.6.4"));
    EXPECT_EQ(key, ArtCache::keyFor("<svg/>", 450, 720, "SDL_image 2.6.3"));
}

// The option wins over both environment values: "off" gives an empty folder name, anything else is
// taken as written, so "./off" still reaches a folder called off. Without an option an absolute
// XDG path is used, then the home folder's .cache, and with neither the result is empty.
TEST(ArtCache, FolderFromTheCommandLineAndTheEnvironment) {
    struct Case {
        std::string option;
        const char* xdg;
        const char* home;
        std::string folder;
    };
    const std::vector<Case> cases = {
        {"", "/x/cache", "/home/p", "/x/cache/brainwheel/art"},
        {"", nullptr, "/home/p", "/home/p/.cache/brainwheel/art"},
        {"", "relative/cache", "/home/p", "/home/p/.cache/brainwheel/art"}, // a relative one is ignored
        {"", "", "/home/p", "/home/p/.cache/brainwheel/art"},
        {"", nullptr, nullptr, ""},
        {"off", "/x/cache", "/home/p", ""},
        {"/tmp/art", "/x/cache", "/home/p", "/tmp/art"},
        {"./off", nullptr, nullptr, "./off"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArtCache::folderFor(c.option, c.xdg, c.home), c.folder) << "option \"" << c.option << "\"";
}

TEST(ArtCacheFile, ReadsBackExactlyWhatWasWritten) {
    // One pixel is the smallest picture, 5 x 3 shows up swapped sides, and 450 x 720 gives 324000
    // pixels, a realistic amount.
    for (auto [width, height] : {std::pair{1, 1}, std::pair{5, 3}, std::pair{450, 720}}) {
        const Picture picture = makePicture(width, height, 7);
        const std::string file = art_cache_file::encode("key", width, height, picture.pixels.data());
        Decoded back = decodeWith(file, "key");
        ASSERT_TRUE(back.sound) << back.problem;
        EXPECT_TRUE(same(back.picture, picture)) << width << "x" << height;
    }
}

TEST(ArtCacheFile, NeverGivesOtherPixelsThanWritten) {
    // Kept tiny on purpose: the loops below decode once for every possible length and three times
    // for every byte.
    const Picture picture = makePicture(6, 4, 3);
    const std::string file = art_cache_file::encode("the key", 6, 4, picture.pixels.data());

    // Cut short anywhere: refused.
    for (std::size_t length = 0; length < file.size(); ++length)
        EXPECT_FALSE(decodeWith(file.substr(0, length), "the key").sound) << "cut to " << length << " bytes";
    // Any byte damaged: refused, or (were a byte to carry nothing) the same picture; never another one.
    for (std::size_t at = 0; at < file.size(); ++at)
        for (unsigned char flip : {0x01, 0x80, 0xff}) {
            // Each round starts from the sound file, so exactly one byte is wrong. The three masks
            // flip its lowest bit, its highest bit and all eight.
            std::string damaged = file;
            damaged[at] = static_cast<char>(damaged[at] ^ flip);
            Decoded back = decodeWith(damaged, "the key");
            EXPECT_TRUE(!back.sound || same(back.picture, picture)) << "byte " << at << " ^ " << int(flip);
        }

    struct Case {
        const char* what;
        std::string file;
        std::string key;
        int roomWidth, roomHeight;
        const char* problem;
    };
    // Offsets into the encoded file, which must follow the encoder's layout. The key has 7 bytes,
    // so the width starts at 8 + 4 + 7 = 19 and the height at 23. After these 8 bytes come 16 that
    // the test never edits on their own and 8 for the payload's length, so the payload starts at
    // 51.
    const std::size_t widthAt = 8 + 4 + std::string("the key").size();
    const std::size_t payloadAt = widthAt + 8 + 16 + 8;
    std::string damagedSize = file; // says 6 x 3 over pixels of 6 x 4
    // Numbers are stored lowest byte first, so this one byte turns the height from 4 into 3 while
    // the rest of the header stays as written for 6 x 4.
    damagedSize[widthAt + 4] = 3;
    std::string swapped = file; // says 4 x 6: as many pixels, rows of another length
    std::swap_ranges(swapped.begin() + long(widthAt), swapped.begin() + long(widthAt) + 4,
                     swapped.begin() + long(widthAt) + 4);
    // A sound header of 6 x 3 over the pixels of 6 x 4 (as a writer at fault could make it).
    const std::string shorter = art_cache_file::encode("the key", 6, 3, picture.pixels.data());
    // Takes the header of 6 x 3 up to its length field, then adds the length and the payload of
    // the 6 x 4 file. Header and file length agree with each other this way, so the decoder gets
    // as far as the pixels and must notice there that they are too many.
    std::string otherSize = shorter.substr(0, payloadAt - 8);
    // Writes the payload's length as 8 bytes, lowest first, as the format stores it.
    for (int i = 0; i < 8; ++i) otherSize += static_cast<char>(((file.size() - payloadAt) >> (8 * i)) & 0xff);
    otherSize += file.substr(payloadAt);
    // Each case pins the exact wording of the reason, so rewording a message in the decoder means
    // changing it here too. The foreign file is built with an explicit length of 8 plus 64 zero
    // bytes, since a plain C string would stop at the first zero.
    const std::vector<Case> cases = {
        {"a foreign file", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, '\0'), "the key", -1, -1,
         "not a picture file of this game's format"},
        {"an empty file", "", "the key", -1, -1, "cut short"},
        {"another key", file, "another key", -1, -1,
         "made from other art, at another size or by another rasteriser"},
        {"bytes after the pixels", file + "x", "the key", -1, -1, "longer than its pixels"},
        {"a size that its pixels are not", otherSize, "the key", -1, -1, "holding pixels of another size than it says"},
        {"its size damaged", damagedSize, "the key", -1, -1, "damaged (its key or size does not match its check)"},
        {"its width and height swapped", swapped, "the key", -1, -1,
         "damaged (its key or size does not match its check)"},
        {"a size the caller does not take", file, "the key", 5, 4, "of another size than asked for"},
    };
    for (const Case& c : cases) {
        Decoded back = decodeWith(c.file, c.key, c.roomWidth, c.roomHeight);
        EXPECT_FALSE(back.sound) << c.what;
        EXPECT_EQ(back.problem, c.problem) << c.what;
    }
}

TEST(ArtCache, KeptPicturesAreFoundAgainByAnotherRun) {
    ScratchFolder scratch("art-cache");
    // Neither "cache" nor "art" exists yet, so the cache has to make both levels.
    const std::string folder = scratch / "cache/art"; // made when first written
    const Picture a = makePicture(40, 30, 1), b = makePicture(30, 40, 2);
    {
        // The inner scope matters: the second cache may look only after this one's destructor has
        // finished its writes, since flush() is not called here.
        ArtCache cache(folder, nullptr);
        EXPECT_TRUE(found(cache, "a").pixels.empty()); // nothing there yet
        cache.keep("a", a.width, a.height, a.pixels.data());
        cache.keep("b", b.width, b.height, b.pixels.data());
    } // the writes in hand are finished when it goes
    ArtCache later(folder, nullptr);
    EXPECT_TRUE(same(found(later, "a"), a));
    EXPECT_TRUE(same(found(later, "b"), b));
    EXPECT_TRUE(found(later, "c").pixels.empty());
    // Only the pictures themselves: no temporary file is left behind.
    const std::vector<std::string> names = namesIn(folder);
    // Comparing the whole set, rather than looking for the two names, is what makes a leftover
    // file fail the test.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
              (std::set<std::string>{sha256Hex("a") + ".art", sha256Hex("b") + ".art"}));
}

TEST(ArtCache, BadFilesAreIgnoredAndReplaced) {
    ScratchFolder scratch("art-cache");
    const std::string folder = scratch.path();
    const Picture picture = makePicture(20, 10, 5);
    // The bad files are derived from this sound one, so each differs from a good file in a single
    // respect. The one of another key is itself a valid file: it is refused only because the key
    // stored inside is checked, not just the file's name.
    const std::string sound = art_cache_file::encode("k", 20, 10, picture.pixels.data());
    const std::string other = art_cache_file::encode("another key", 20, 10, makePicture(20, 10, 6).pixels.data());
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"cut short", sound.substr(0, sound.size() / 2)},
        {"damaged", sound.substr(0, sound.size() - 6) + "xxxxxx"},
        {"foreign", "not a picture at all"},
        {"of another key", other},
        {"empty", ""},
    };
    for (const auto& [what, bytes] : cases) {
        scratch.write(sha256Hex("k") + ".art", bytes);
        // A new cache per case, so nothing remembered from the previous case can answer in place
        // of the file on disk.
        ArtCache cache(folder, nullptr);
        EXPECT_TRUE(found(cache, "k").pixels.empty()) << what;
        cache.keep("k", picture.width, picture.height, picture.pixels.data()); // as a fresh rasterisation does
        // keep() may return before the file is written; without this wait the lookup below could
        // still meet the bad file.
        cache.flush();
        EXPECT_TRUE(same(found(cache, "k"), picture)) << what << ": not replaced";
    }
    // Something other than a file at the name is never read nor removed.
    scratch.empty();
    // A directory takes the very name the picture's file would have, so reading and replacing must
    // both fail without harm.
    ASSERT_EQ(::mkdir((scratch / (sha256Hex("k") + ".art")).c_str(), 0755), 0);
    ArtCache cache(folder, nullptr);
    EXPECT_TRUE(found(cache, "k").pixels.empty());
    cache.keep("k", picture.width, picture.height, picture.pixels.data());
    cache.flush();
    struct stat status {};
    EXPECT_EQ(::stat((scratch / (sha256Hex("k") + ".art")).c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
}

TEST(ArtCache, AFolderThatCannotBeMadeIsOneLogLineAndNothingElse) {
    ScratchFolder scratch("art-cache");
    scratch.write("file", "a file, not a folder");
    // Two ways to fail: the folder's own name is taken by a file, or a file stands where a parent
    // folder should be.
    for (const std::string& folder : {scratch / "file", scratch / "file/art"}) {
        Lines log;
        ArtCache cache(folder, log.log());
        const Picture picture = makePicture(8, 8, 1);
        // Three pictures, each flushed, give the cache three chances to complain; one line in
        // total shows that it does not repeat itself.
        for (const char* key : {"a", "b", "c"}) {
            cache.keep(key, picture.width, picture.height, picture.pixels.data());
            cache.flush();
            EXPECT_TRUE(found(cache, key).pixels.empty());
        }
        ASSERT_EQ(log.lines.size(), 1u) << folder;
        EXPECT_NE(log.lines[0].find("art cache: cannot "), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(folder), std::string::npos) << log.lines[0];
    }
    EXPECT_EQ(readFile(scratch / "file"), "a file, not a folder");
}

// Walks one eviction through: ages are set by hand, one picture is used again, and a fourth forces
// one out. Temporary files are judged by age: the one an hour old goes, while the fresh one stays
// because its write may still be running.
TEST(ArtCache, TheLeastRecentlyUsedGoFirstAndOnlyTheCachesOwnFiles) {
    ScratchFolder scratch("art-cache");
    const std::string folder = scratch.path();
    const Picture picture = makePicture(64, 64, 9);
    const std::uint64_t fileSize = art_cache_file::encode("k1", 64, 64, picture.pixels.data()).size();
    // Room for three pictures, whatever else lies in the folder.
    ArtCache cache(folder, nullptr, 3 * fileSize + fileSize / 2);
    // Larger than the whole limit by itself, so if foreign files were counted, no picture could
    // stay.
    scratch.write("notes.txt", std::string(4 * fileSize, 'n'));
    scratch.write(sha256Hex("x") + ".art.tmp.1.0", "a write that never finished");
    scratch.write(sha256Hex("y") + ".art.tmp.1.0", "a write under way");
    setAge(scratch / (sha256Hex("x") + ".art.tmp.1.0"), 3600);

    for (const char* key : {"k1", "k2", "k3"}) cache.keep(key, 64, 64, picture.pixels.data());
    cache.flush();
    // The pictures were written moments apart, so their order is made plain by hand. This has to
    // follow flush(), as the files must exist to be dated.
    setAge(artFile(folder, "k1"), 300);
    setAge(artFile(folder, "k2"), 200);
    setAge(artFile(folder, "k3"), 100);
    // This lookup turns the order from k1, k2, k3 into k2, k3, k1, which makes k2 the one to go
    // when k4 arrives. Without it k1 would be dropped.
    EXPECT_FALSE(found(cache, "k1").pixels.empty()); // used now: no longer among the oldest

    cache.keep("k4", 64, 64, picture.pixels.data());
    cache.flush();
    EXPECT_FALSE(found(cache, "k1").pixels.empty());
    EXPECT_TRUE(found(cache, "k2").pixels.empty()) << "the least recently used should have gone";
    EXPECT_FALSE(found(cache, "k3").pixels.empty());
    EXPECT_FALSE(found(cache, "k4").pixels.empty());
    const std::vector<std::string> names = namesIn(folder);
    const std::set<std::string> left(names.begin(), names.end());
    EXPECT_TRUE(left.count("notes.txt"));
    EXPECT_TRUE(left.count(sha256Hex("y") + ".art.tmp.1.0"));
    EXPECT_FALSE(left.count(sha256Hex("x") + ".art.tmp.1.0")) << "a stale temporary file stays";
}

TEST(ArtCache, AFolderOverItsLimitIsTrimmedAtTheStart) {
    ScratchFolder scratch("art-cache");
    const std::string folder = scratch.path();
    const Picture picture = makePicture(64, 64, 4);
    const std::uint64_t fileSize = art_cache_file::encode("k1", 64, 64, picture.pixels.data()).size();
    {
        // Closing this cache before the ages are set guarantees that its four files are complete.
        ArtCache roomy(folder, nullptr); // the folder filled under a larger limit
        for (const char* key : {"k1", "k2", "k3", "k4"}) roomy.keep(key, 64, 64, picture.pixels.data());
    }
    int age = 400;
    // The age drops before it is used: k1 gets 300 seconds, k2 200, k3 100 and k4 0, so k1 is the
    // oldest.
    for (const char* key : {"k1", "k2", "k3", "k4"}) setAge(artFile(folder, key), age -= 100);
    scratch.write("notes.txt", std::string(4 * fileSize, 'n'));

    // Room for two: the two least recently used go before anything is written.
    ArtCache cache(folder, nullptr, 2 * fileSize + fileSize / 2);
    // Nothing was kept through this cache, so the trimming waited for here can come only from its
    // start. Four files against a limit of 2.5 means two must go.
    cache.flush();
    EXPECT_TRUE(found(cache, "k1").pixels.empty());
    EXPECT_TRUE(found(cache, "k2").pixels.empty());
    EXPECT_FALSE(found(cache, "k3").pixels.empty());
    EXPECT_FALSE(found(cache, "k4").pixels.empty());
    EXPECT_EQ(readFile(scratch / "notes.txt").size(), 4 * fileSize) << "only the cache's own files go";
}

TEST(ArtCache, SeveralThreadsAtOnce) {
    ScratchFolder scratch("art-cache");
    ArtCache cache(scratch.path(), nullptr);
    // Being constexpr, these can be used inside the thread's lambda without being captured.
    constexpr int kThreads = 6, kEach = 12;
    std::vector<std::thread> threads;
    // `t` is captured by value because the loop goes on changing it while the threads run.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&cache, t] {
            for (int i = 0; i < kEach; ++i) {
                // Gives each picture its own number from 0 to 71, so no two threads write the same
                // key. For t = 2 and i = 3 it is 27, with a size of 19 x 11.
                const std::uint32_t seed = static_cast<std::uint32_t>(t * kEach + i);
                const Picture picture = makePicture(16 + i, 9 + t, seed);
                const std::string key = "picture " + std::to_string(seed);
                found(cache, key); // a miss, or a half-written neighbour's: never a crash
                cache.keep(key, picture.width, picture.height, picture.pixels.data());
                // Reads a neighbour's key, which for the last picture of a thread belongs to the
                // next thread, and wraps from 71 to 0. The result is ignored, since it depends on
                // timing.
                found(cache, "picture " + std::to_string((seed + 1) % (kThreads * kEach)));
            }
        });
    for (std::thread& thread : threads) thread.join();
    cache.flush();
    // Checked only after the threads are joined and the writes flushed, when the outcome no longer
    // depends on timing. Each picture is made again from its seed, so none has to be shared
    // between threads.
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kEach; ++i) {
            const std::uint32_t seed = static_cast<std::uint32_t>(t * kEach + i);
            EXPECT_TRUE(same(found(cache, "picture " + std::to_string(seed)), makePicture(16 + i, 9 + t, seed)))
                << seed;
        }
}
