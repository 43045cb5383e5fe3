// The preference file: values read back exactly and keep their type, damaged files are kept aside and the
// game goes on from the last good copy, failed saves stay pending, and a kill in the middle of a save
// never loses a value that had been saved.
#include "platform/common/FilePreferenceStore.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// googletest builds a new fixture for each test, so every test starts with its own log and paths.
// Stores opened through it stand for successive starts of the game on the same file.
class PreferenceFile : public ::testing::Test {
protected:

    // The callback holds the fixture's pointer, so a store must not outlive the test. Lines from
    // all stores gather in one log, which is why tests clear it before they count lines.
    FilePreferenceStore::LogFunction logger() {
        return [this](const std::string& line) { log_.push_back(line); };
    }
    // Loads afresh from the path that file_ holds at the time of the call, so a test may change
    // file_ first. A temporary open() checks what is really on disk rather than what another store
    // has in memory.
    FilePreferenceStore open() { return FilePreferenceStore(file_, logger()); }

    void emptyFolder() { scratch_.empty(); }
    // Static so that lambdas without a capture can call it. Binary mode keeps the bytes as given,
    // and the temporary stream is flushed and closed at the end of the statement, before any store
    // opens the file.
    static void write(const std::string& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }
    // A path that cannot be opened reads as an empty string.
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }
    // Looks at the entry itself without following links, so a link whose target is missing, or a
    // loop of links, still counts as existing.
    static bool exists(const std::string& path) { return fs::exists(fs::symlink_status(path)); }
    bool logMentions(const std::string& text) const {
        for (const std::string& line : log_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    /// Every entry under the test's folder: "file CONTENT", "link TARGET", "folder" or "other".
    using Listing = std::map<std::string, std::string>;
    // A snapshot to compare before and after. The status is that of the entry itself, so links are
    // recorded by their target text and only regular files are read; reading a pipe would block.
    Listing listing() const {
        Listing entries;
        for (auto it = fs::recursive_directory_iterator(folder_); it != fs::recursive_directory_iterator(); ++it) {
            const std::string path = it->path().string();
            const fs::file_status status = fs::symlink_status(it->path());
            if (fs::is_symlink(status))
                entries[path] = "link " + fs::read_symlink(it->path()).string();
            else if (fs::is_regular_file(status))
                entries[path] = "file " + read(path);
            else
                entries[path] = fs::is_directory(status) ? "folder" : "other";
        }
        return entries;
    }

    // Declared before folder_ and file_, whose initialisers use it; members are initialised in the
    // order of declaration.
    ScratchFolder scratch_{"prefs"};
    std::string folder_ = scratch_.path();
    std::string file_ = scratch_ / "prefs.json";
    std::vector<std::string> log_;
};

using Values = std::map<std::string, PreferenceStore::Value>;

TEST_F(PreferenceFile, IntsAndFloatsReadBackExactly) {
    const std::vector<int> ints = {0, 1, -1, 37, 1000000007, INT_MAX, INT_MIN};
    const std::vector<float> floats = {0.1f,     71.99999f, -1.0f,    12.5f,   0.0f,
                                       -0.0f,    1.0f / 3,  16777215, FLT_MAX, -FLT_MAX,
                                       FLT_MIN,  std::numeric_limits<float>::denorm_min(),
                                       1.0e-7f,  INFINITY,  -INFINITY};
    {
        // The block ends this store before the file is opened again, so the values below can come
        // only from the disk.
        FilePreferenceStore store = open();
        for (std::size_t n = 0; n < ints.size(); ++n) store.setInt("int" + std::to_string(n), ints[n]);
        for (std::size_t n = 0; n < floats.size(); ++n) store.setFloat("float" + std::to_string(n), floats[n]);
        // Kept out of the list because it is checked with isnan: here it only has to come back as
        // a NaN, not with the same bits.
        store.setFloat("nan", NAN);
        ASSERT_TRUE(store.save());
        EXPECT_FALSE(store.dirty());
    }
    FilePreferenceStore reloaded = open();
    // The fallbacks 12345 and 999 are in neither list, so a lost key cannot pass as a stored
    // value.
    for (std::size_t n = 0; n < ints.size(); ++n)
        EXPECT_EQ(reloaded.getInt("int" + std::to_string(n), 12345), ints[n]);
    for (std::size_t n = 0; n < floats.size(); ++n)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(reloaded.getFloat("float" + std::to_string(n), 999.0f)),
                  std::bit_cast<std::uint32_t>(floats[n]))
            << "float " << floats[n];
    EXPECT_TRUE(std::isnan(reloaded.getFloat("nan")));
    // The extra one is the "nan" key.
    EXPECT_EQ(reloaded.values().size(), ints.size() + floats.size() + 1);
    EXPECT_TRUE(log_.empty());
}

// A getter of the other type returns its fallback instead of converting: "time" holds the int 37,
// yet getFloat gives -1. Writing "changed" as a float after an int replaces the type as well as
// the value.
TEST_F(PreferenceFile, EachKeyKeepsItsType) {
    {
        FilePreferenceStore store = open();
        store.setInt("time", 37);
        store.setFloat("points", 12.5f);
        store.setInt("changed", 1);
        store.setFloat("changed", 2.5f);
        ASSERT_TRUE(store.save());
    }
    FilePreferenceStore reloaded = open();
    EXPECT_EQ(reloaded.getInt("time", -1), 37);
    EXPECT_EQ(reloaded.getFloat("time", -1.0f), -1.0f);
    EXPECT_EQ(reloaded.getFloat("points", -1.0f), 12.5f);
    EXPECT_EQ(reloaded.getInt("points", -1), -1);
    EXPECT_EQ(reloaded.getFloat("changed", -1.0f), 2.5f);
    EXPECT_EQ(reloaded.getInt("changed", -1), -1);
}

TEST_F(PreferenceFile, DeletedKeysStayDeleted) {
    {
        FilePreferenceStore store = open();
        store.setInt("gone", 1);
        store.setInt("kept", 2);
        // This save puts "gone" on the disk, so the deletion has to reach the file and not just
        // the memory.
        ASSERT_TRUE(store.save());
        store.deleteKey("gone");
        EXPECT_TRUE(store.dirty());
        ASSERT_TRUE(store.save());
    }
    FilePreferenceStore reloaded = open();
    EXPECT_FALSE(reloaded.hasKey("gone"));
    EXPECT_EQ(reloaded.getInt("kept"), 2);
}

TEST_F(PreferenceFile, ReadsAndWritesTheDocumentedFormat) {
    write(file_, R"({"version":1,"values":{"time":{"int":37},"points":{"float":12.5}}})");
    FilePreferenceStore store = open();
    EXPECT_EQ(store.values(), (Values{{"time", 37}, {"points", 12.5f}}));
    EXPECT_TRUE(log_.empty());

    store.setFloat("ratio", 0.1f);
    ASSERT_TRUE(store.save());
    // Parsed before comparing, so spacing and key order are free. The float 0.1f is not exactly
    // 0.1; widened to a double it prints as 0.10000000149011612, which narrows back to the same
    // float.
    EXPECT_EQ(json::parse(read(file_)), json::parse(R"({"version": 1, "values": {"time": {"int": 37},
        "points": {"float": 12.5}, "ratio": {"float": 0.10000000149011612}}})"));
}

TEST_F(PreferenceFile, CreatesTheFoldersOfTheFile) {
    file_ = folder_ + "/a/b/prefs.json";
    FilePreferenceStore store = open();
    store.setInt("score", 4);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(open().getInt("score"), 4);
    // Neither a missing file nor missing folders are worth a line when there is no last good copy:
    // that is simply a first start.
    EXPECT_TRUE(log_.empty());
}

// .bak policy: every save turns the file it replaces into the last good copy.
TEST_F(PreferenceFile, KeepsTheFileBeforeTheLatestSaveAsLastGoodCopy) {
    // The first save has no file to replace. The second one moves the file with score 1 to .bak
    // before the file with score 2 takes its place.
    FilePreferenceStore store = open();
    store.setInt("score", 1);
    ASSERT_TRUE(store.save());
    store.setInt("score", 2);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(json::parse(read(file_ + ".bak"))["values"]["score"]["int"], 1);
    EXPECT_EQ(json::parse(read(file_))["values"]["score"]["int"], 2);
}

// A kill between the two renames of a save leaves only the last good copy.
TEST_F(PreferenceFile, GoesOnFromTheLastGoodCopyWhenTheFileIsMissing) {
    write(file_ + ".bak", R"({"version": 1, "values": {"score": {"int": 7}}})");
    FilePreferenceStore store = open();
    EXPECT_EQ(store.values(), (Values{{"score", 7}}));
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_TRUE(logMentions(file_ + " is missing"));
    // The copy was good, so it is read where it stands and not set aside.
    EXPECT_FALSE(exists(file_ + ".bak.corrupt"));

    store.setInt("score", 8);
    ASSERT_TRUE(store.save());
    // There was no file for this save to replace, so the copy with 7 must not be pushed out or
    // deleted.
    EXPECT_EQ(json::parse(read(file_ + ".bak"))["values"]["score"]["int"], 7) << "the copy is kept";
    EXPECT_EQ(open().getInt("score"), 8);
}

TEST_F(PreferenceFile, DamagedFileIsKeptAsideAndTheGameGoesOnFromTheLastGoodCopyOrDefaults) {
    struct Damaged {
        const char* name;
        std::string content;
    };
    // The first literal is split after \x7f because the E that follows is a hex digit and would be
    // taken into the escape. The zero bytes are built with a length, since a C string literal
    // would end at the first of them.
    const std::vector<Damaged> damagedFiles = {
        {"garbage", "\x7f" "ELF\x02\x01\x01 no preferences here"},
        {"empty", ""},
        {"zero bytes", std::string(64, '\0')},
        {"truncated in a key", R"({"version": 1, "values": {"time": {"int": 37}, "poi)"},
        {"truncated after a value", R"({"version": 1, "values": {"time": {"int": 37})"},
        {"array", "[1, 2, 3]"},
        {"number", "42"},
        {"string", R"("prefs")"},
        {"null", "null"},
        {"values not an object", R"({"version": 1, "values": [37]})"},
        {"no values", R"({"version": 1})"},
        {"no version", R"({"values": {"time": {"int": 37}}})"},
        {"unknown version", R"({"version": 2, "values": {"time": {"int": 37}}})"},
        {"bad UTF-8", "{\"version\": 1, \"values\": {\"t\xff\": {\"int\": 1}}}"},
        {"5 MB", "{\"version\": 1, " + std::string(5 << 20, ' ')}, // read no further than 4 MB
    };
    for (const Damaged& damaged : damagedFiles) {
        for (bool withCopy : {false, true}) {
            SCOPED_TRACE(std::string(damaged.name) + (withCopy ? ", with a last good copy" : ", alone"));
            emptyFolder();
            log_.clear();
            write(file_, damaged.content);
            if (withCopy) write(file_ + ".bak", R"({"version": 1, "values": {"saved": {"int": 7}}})");

            FilePreferenceStore store = open();
            EXPECT_EQ(store.values(), (withCopy ? Values{{"saved", 7}} : Values{}));
            EXPECT_FALSE(exists(file_));
            // The damaged file must arrive whole, even the 5 MB one that is not read to its end;
            // so it cannot be rebuilt from what was read.
            EXPECT_EQ(read(file_ + ".corrupt"), damaged.content);
            // One line has to name both the damaged file and the place where it is kept.
            ASSERT_EQ(log_.size(), 1u);
            EXPECT_TRUE(logMentions(file_ + " is damaged"));
            EXPECT_TRUE(logMentions(file_ + ".corrupt"));

            store.setInt("after", 1);
            ASSERT_TRUE(store.save());
            log_.clear();
            FilePreferenceStore reloaded = open();
            EXPECT_EQ(reloaded.getInt("after"), 1);
            // "saved" is there only when a copy was, which shows that values recovered from the
            // copy are written out together with the new one. The empty log shows that they came
            // from the main file, as falling back to the copy would be reported.
            EXPECT_EQ(reloaded.hasKey("saved"), withCopy);
            EXPECT_TRUE(log_.empty());
        }
    }
}

// With no main file and a damaged copy there is one line, about the copy, and none about the
// missing file. With both damaged, each is set aside under its own name and gets its own line.
TEST_F(PreferenceFile, DamagedLastGoodCopyIsKeptAsideToo) {
    write(file_ + ".bak", "{\"version\": 1, ");
    EXPECT_TRUE(open().values().empty());
    EXPECT_EQ(read(file_ + ".bak.corrupt"), "{\"version\": 1, ");
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_TRUE(logMentions(file_ + ".bak is damaged"));

    emptyFolder();
    log_.clear();
    write(file_, "garbage");
    write(file_ + ".bak", "more garbage");
    EXPECT_TRUE(open().values().empty());
    EXPECT_EQ(read(file_ + ".corrupt"), "garbage");
    EXPECT_EQ(read(file_ + ".bak.corrupt"), "more garbage");
    EXPECT_EQ(log_.size(), 2u);
}

// What stands at the path may be no file at all: a pipe would block the start for ever, a link to a device
// would fill the memory, and a folder is the player's. Each is refused at once, and nothing there changes.
TEST_F(PreferenceFile, PathThatIsNoFileIsRefusedAndLeftAlone) {
    // plant creates the entry at the path it is given, and refusal is a part of the text that
    // refusal() must contain.
    struct Case {
        const char* name;
        std::function<void(const std::string&)> plant;
        const char* refusal;
    };
    // The relative target "elsewhere" is resolved from the folder that holds the link, not from
    // the working directory. The last case is a link that names itself.
    const std::vector<Case> cases = {
        {"folder", [](const std::string& path) { fs::create_directory(path); }, "it is a folder, not a file"},
        {"folder with files",
         [](const std::string& path) {
             fs::create_directory(path);
             write(path + "/notes.txt", "the player's");
         },
         "it is a folder, not a file"},
        {"pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "it is a pipe, not a regular file"},
        {"link to /dev/null", [](const std::string& path) { fs::create_symlink("/dev/null", path); },
         "it is a link to /dev/null, a device, not a regular file"},
        {"link to a folder",
         [this](const std::string& path) {
             fs::create_directory(folder_ + "/elsewhere");
             fs::create_symlink("elsewhere", path);
         },
         "a folder, not a file"},
        {"loop of links", [](const std::string& path) { fs::create_symlink(path, path); }, "a loop of links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emptyFolder();
        log_.clear();
        c.plant(file_);
        write(file_ + ".bak", R"({"version": 1, "values": {"saved": {"int": 7}}})");
        // Taken after planting and before the store opens, so any trace left by the load or by the
        // failed save shows as a difference.
        const Listing before = listing();

        // Opening a pipe for reading normally waits until somebody opens it for writing, and
        // nobody does here. The limit is generous, so that a slow machine does not fail the test.
        const auto began = std::chrono::steady_clock::now();
        FilePreferenceStore store = open();
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));
        EXPECT_NE(store.refusal().find(c.refusal), std::string::npos) << store.refusal();
        // A good copy holding "saved" stands beside the path in every case, yet a refused path
        // does not fall back to it: the store starts empty.
        EXPECT_TRUE(store.values().empty());
        store.setInt("after", 1);
        EXPECT_FALSE(store.save());
        // The refused save may leave no .tmp, .corrupt or new .bak behind, nor touch the old copy.
        EXPECT_EQ(listing(), before);
    }
}

// Whatever else stands beside the file (left by the player, another program or a crash) never stops a
// save, and nothing of it is replaced but the game's own files.
TEST_F(PreferenceFile, EntriesBesideTheFileNeverBlockASave) {
    const std::string saved = R"({"version": 1, "values": {"saved": {"int": 7}}})";
    struct Case {
        const char* name;
        std::function<void()> plant;
        std::string damaged; // written at the file when not empty
        const char* line;    // a log line that must be there (one line at most)
        const char* aside;   // where the damaged file is kept
    };
    // The suffix is captured by value because the returned function runs long after this call has
    // ended. The file put inside the folder shows up in the listing, so a folder that was emptied
    // or replaced is noticed.
    const auto folderAt = [this](const std::string& suffix) {
        return [this, suffix] {
            fs::create_directory(file_ + suffix);
            write(file_ + suffix + "/inside", "kept");
        };
    };
    // Entries at .tmp cause no line; victim.txt is there to show whether a save wrote through the
    // link. Trouble at .bak gives one line and saving goes on. For damaged files the first free
    // name is taken: with .corrupt and .corrupt.1 in use, the next is .corrupt.2.
    const std::vector<Case> cases = {
        {"folder at .tmp", folderAt(".tmp"), "", nullptr, nullptr},
        {"link at .tmp",
         [this] {
             write(folder_ + "/victim.txt", "not the game's");
             fs::create_symlink(folder_ + "/victim.txt", file_ + ".tmp");
         },
         "", nullptr, nullptr},
        {"folder at .bak", folderAt(".bak"), "",
         ".bak is a folder, not a file, so no last good copy can be kept there; saving without one", nullptr},
        {"loop of links at .bak", [this] { fs::create_symlink(file_ + ".bak", file_ + ".bak"); }, "",
         ".bak cannot be read (Too many levels of symbolic links), so no last good copy can be kept there; "
         "saving without one",
         nullptr},
        {"folder at .corrupt", folderAt(".corrupt"), "garbage", "kept aside as ", ".corrupt.1"},
        {"older damaged files", [this] {
             write(file_ + ".corrupt", "older");
             write(file_ + ".corrupt.1", "old");
         },
         "garbage", "kept aside as ", ".corrupt.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emptyFolder();
        log_.clear();
        c.plant();
        if (!c.damaged.empty()) write(file_, c.damaged);
        Listing before = listing();
        if (!c.damaged.empty()) {
            // Turns the snapshot into the expected end state: the damaged content has left the
            // file's path and stands under the aside name, with everything else as planted.
            before.erase(file_);
            before[file_ + c.aside] = "file " + c.damaged;
        }

        FilePreferenceStore store = open();
        // Three saves, because the first has no file to turn into a last good copy; only from the
        // second on does an entry at .bak get in the way.
        for (int n = 0; n < 3; ++n) {
            store.setInt("score", n);
            ASSERT_TRUE(store.save());
        }
        if (c.line) {
            // Still a single line after several saves, so a .bak that stays blocked is not
            // reported each time.
            ASSERT_EQ(log_.size(), 1u);
            EXPECT_TRUE(logMentions(c.line)) << log_[0];
        } else {
            EXPECT_TRUE(log_.empty()) << log_[0];
        }
        if (c.aside) {
            EXPECT_TRUE(logMentions(file_ + c.aside)) << log_[0];
        }
        EXPECT_EQ(open().getInt("score"), 2);

        // Only the file and its last good copy are new.
        Listing after = listing();
        // erase returns how many entries it removed, so this also proves that the file exists.
        // .bak is taken out of both lists, as it may be new or planted; a planted folder's
        // "/inside" entry stays in both and is still compared.
        EXPECT_EQ(after.erase(file_), 1u);
        after.erase(file_ + ".bak");
        before.erase(file_ + ".bak");
        EXPECT_EQ(after, before);
    }
}

// A link at the path leads the saves to its target: the link stays, and the file it names holds the values.
TEST_F(PreferenceFile, ALinkIsFollowedToTheFileItNames) {
    // Made once, since the cases do not empty the folder between them; each one uses a target of
    // its own.
    fs::create_directories(folder_ + "/real/deeper");
    struct Case {
        const char* name;
        std::function<void()> plant;
        std::string target;
    };
    // Relative targets are resolved from the folder of the link that holds them. In the last case
    // file_ leads to real/hop, whose "deeper/prefs.json" counts from real/, so the values end in
    // real/deeper/prefs.json.
    const std::vector<Case> cases = {
        {"link to a file",
         [this] {
             write(folder_ + "/real/prefs.json", R"({"version": 1, "values": {"saved": {"int": 7}}})");
             fs::create_symlink("real/prefs.json", file_);
         },
         folder_ + "/real/prefs.json"},
        {"link to nothing yet", [this] { fs::create_symlink(folder_ + "/real/new.json", file_); },
         folder_ + "/real/new.json"},
        {"link to a link",
         [this] {
             fs::create_symlink("deeper/prefs.json", folder_ + "/real/hop");
             fs::create_symlink("real/hop", file_);
         },
         folder_ + "/real/deeper/prefs.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the link itself and not its target, making room for the next one. In the first
        // round nothing is there and the call does nothing.
        fs::remove(file_);
        log_.clear();
        c.plant();
        {
            FilePreferenceStore store = open();
            EXPECT_TRUE(store.refusal().empty()) << store.refusal();
            EXPECT_EQ(store.file(), c.target);
            store.setInt("score", 3);
            ASSERT_TRUE(store.save());
            // The second save is needed to get a known last good copy: it pushes the file with
            // score 3 to .bak, beside the target and not beside the link.
            store.setInt("score", 4);
            ASSERT_TRUE(store.save());
        }
        // Renaming a new file onto the link's own path would have put a regular file in its place.
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_)));
        EXPECT_EQ(json::parse(read(c.target))["values"]["score"]["int"], 4);
        EXPECT_EQ(json::parse(read(c.target + ".bak"))["values"]["score"]["int"], 3);
        EXPECT_FALSE(exists(file_ + ".bak"));
        EXPECT_EQ(open().getInt("score"), 4);
        EXPECT_TRUE(log_.empty()) << log_[0];
    }
}

TEST_F(PreferenceFile, ValueOfTheWrongTypeIsDroppedAndTheRestKept) {
    // An object that has "int" or "float" but a bad value or anything more beside it is dropped,
    // as is an empty object. Objects with neither key are kept as another kind, which the next
    // test covers; the last entry here is such an object and is dropped for its depth alone.
    const std::vector<std::string> wrongValues = {
        R"("text")",          R"(12)",           R"(null)",         R"([1])",
        R"({})",              R"({"int": "7"})", R"({"int": 1.5})", R"({"int": 3000000000})",
        R"({"int": -3000000000})", R"({"int": true})", R"({"float": "7.5"})", R"({"float": 1e300})",
        R"({"float": null})", R"({"int": 1, "float": 2.0})", R"({"int": 1, "unit": "s"})",
        std::string(1000000, '[') + std::string(1000000, ']'), // printed whole, it would overflow the stack
        // of another kind, but nested too deep to be printed back
        [] {
            // Builds {"more": {"more": ... 1}} with 40 objects inside each other: 40 openings, the
            // value 1, then 40 closing braces.
            std::string deep;
            for (int level = 0; level < 40; ++level) deep += R"({"more": )";
            return deep + "1" + std::string(40, '}');
        }(),
    };
    for (const std::string& wrong : wrongValues) {
        // Cut short, as one of the entries is two million characters long.
        SCOPED_TRACE(wrong.substr(0, 40));
        log_.clear();
        const std::string content =
            R"({"version": 1, "values": {"good": {"int": 5}, "bad": )" + wrong + R"(, "fine": {"float": 0.5}}})";
        write(file_, content);
        FilePreferenceStore store = open();
        EXPECT_EQ(store.values(), (Values{{"good", 5}, {"fine", 0.5f}}));
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_TRUE(logMentions(file_));
        EXPECT_TRUE(logMentions("\"bad\""));
        EXPECT_FALSE(exists(file_ + ".corrupt"));
        EXPECT_EQ(read(file_), content) << "loading leaves the file alone";
    }
}

// A newer version may store entries of a kind this one cannot read: they stay in the file through every
// save, until the game writes that key itself.
TEST_F(PreferenceFile, EntriesOfAnotherKindAreWrittenBackAsTheyStand) {
    write(file_, R"({"version": 1, "values": {"time": {"int": 3}, "theme": {"text": "night", "since": [2027, 1]},
                     "sound": {"bool": false}}})");
    {
        FilePreferenceStore store = open();
        EXPECT_EQ(store.values(), (Values{{"time", 3}}));
        // Entries of another kind are kept without a word; only dropped ones are reported.
        EXPECT_TRUE(log_.empty()) << log_.front();
        store.setInt("time", 4);
        ASSERT_TRUE(store.save());
    }
    const json saved = json::parse(read(file_));
    EXPECT_EQ(saved["values"]["time"], json::parse(R"({"int": 4})"));
    EXPECT_EQ(saved["values"]["theme"], json::parse(R"({"text": "night", "since": [2027, 1]})"));
    EXPECT_EQ(saved["values"]["sound"], json::parse(R"({"bool": false})"));

    // A key the game writes is the game's from then on: its value replaces the entry, and deleting it
    // deletes the key.
    {
        FilePreferenceStore store = open();
        store.setInt("sound", 1);
        ASSERT_TRUE(store.save());
        // Deleting must not bring back the older {"bool": false} entry that the int replaced,
        // which would happen if the store still held it for writing back.
        store.deleteKey("sound");
        ASSERT_TRUE(store.save());
    }
    const json after = json::parse(read(file_));
    EXPECT_FALSE(after["values"].contains("sound"));
    EXPECT_EQ(after["values"]["theme"], saved["values"]["theme"]);
    EXPECT_EQ(open().values(), (Values{{"time", 4}}));
}

TEST_F(PreferenceFile, FailedSaveKeepsTheWritesPendingUntilItWorks) {
    // A regular file where a folder is needed makes the save fail for every user, root included,
    // which a read-only mode would not.
    const std::string blocker = folder_ + "/blocker";
    write(blocker, "a file where the folder should be");
    file_ = blocker + "/prefs.json";
    FilePreferenceStore store = open();
    // Nothing can exist below a regular file, so this loads like a missing file and not like an
    // error.
    EXPECT_TRUE(log_.empty());

    store.setInt("score", 3);
    EXPECT_FALSE(store.save());
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(store.getInt("score"), 3);
    ASSERT_EQ(log_.size(), 1u) << "reported once while it keeps failing";
    EXPECT_TRUE(logMentions(file_));

    // With the blocker gone the same store can create the folder and write the value it still
    // holds; nothing is set again in between.
    fs::remove(blocker);
    EXPECT_TRUE(store.save());
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(open().getInt("score"), 3);
}

TEST_F(PreferenceFile, SaveIntoReadOnlyFolderFailsAndLeavesTheFile) {
    {
        FilePreferenceStore store = open();
        store.setInt("score", 1);
        ASSERT_TRUE(store.save());
    }
    ::chmod(folder_.c_str(), 0555);
    // Mode bits do not stop root, so the test tries to create a file itself before it relies on
    // the folder being read-only.
    const std::string probe = folder_ + "/probe";
    const int probeFile = ::open(probe.c_str(), O_WRONLY | O_CREAT, 0644);
    if (probeFile >= 0) {
        ::close(probeFile);
        ::unlink(probe.c_str());
        GTEST_SKIP() << "this user writes into read-only folders (root); the blocked-folder test covers it";
    }
    // Loading still works, as the folder can be read and searched; only creating or renaming
    // entries in it fails.
    FilePreferenceStore store = open();
    store.setInt("score", 2);
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(open().getInt("score"), 1);
    // A save that could not be made says nothing about the content, so the file must not be set
    // aside as damaged.
    EXPECT_FALSE(exists(file_ + ".corrupt"));

    ::chmod(folder_.c_str(), 0755);
    EXPECT_TRUE(store.save());
    EXPECT_EQ(open().getInt("score"), 2);
}

// A file this player may not read (another player's, or one whose mode was changed) is not damaged: the
// game says so, plays from defaults, and neither keeps it aside nor saves over it. No mode stops root, so
// there the check runs in a child process that has become another user.
TEST_F(PreferenceFile, FileThatCannotBeReadIsLeftWhereItIsAndNotSavedOver) {
    const std::string content = R"({"version": 1, "values": {"time": {"int": 37}}})";
    write(file_, content);
    ::chmod(file_.c_str(), 0);
    ::chmod(folder_.c_str(), 0777); // a rename or a save, were one tried, would go through and show
    // What went wrong, or empty.
    const auto openUnreadable = [this]() -> std::string {
        // Problems are returned as text instead of being checked here, because a failed
        // expectation inside the child process would not be counted by the parent.
        FilePreferenceStore store = open();
        if (!store.values().empty()) return "values were read";
        const std::string said = file_ + " cannot be read (Permission denied); left alone, going on from " +
                                 "defaults without saving over it";
        if (log_ != std::vector<std::string>{"preferences: " + said}) return "the log said: " + log_.front();
        store.setInt("time", 1);
        // The value has to stay pending as well: a save that returned false but cleared dirty
        // would lose it silently.
        if (store.save() || !store.dirty()) return "a value was saved over it";
        if (exists(file_ + ".corrupt") || exists(file_ + ".tmp")) return "a file beside it was made";
        return {};
    };
    if (::geteuid() == 0) {
        // Runs the block in a child process, which must exit with 0 and print nothing to stderr.
        // There the group is changed before the user, because a process that has given up root may
        // no longer change its group.
        EXPECT_EXIT(
            {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
                    std::fputs("cannot become another user", stderr);
                    // Ends the child without exit handlers or static destructors, whose state is
                    // only a copy of the parent's.
                    std::_Exit(1);
                }
                const std::string wrong = openUnreadable();
                std::fputs(wrong.c_str(), stderr);
                std::_Exit(wrong.empty() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "^$");
    } else {
        EXPECT_EQ(openUnreadable(), "");
    }
    ::chmod(file_.c_str(), 0644);
    // The mode is restored first, or the listing could not read the content. The exact match also
    // rules out a .bak, .tmp or .corrupt beside the file.
    EXPECT_EQ(listing(), (Listing{{file_, "file " + content}})) << "the file stays as it was, alone";
    EXPECT_EQ(open().getInt("time"), 37) << "and reads once it may be read";
}

/// Writes past `bytes` fail as on a full disk (EFBIG, with SIGXFSZ ignored) while this lives.
class FileSizeLimit {
public:
    // The signal is ignored before the limit is lowered, since by default SIGXFSZ ends the
    // process. Both settings hold for the whole process, so the object should live only around the
    // save under test.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        // Only the soft limit changes. The hard one stays, so an ordinary user can raise the soft
        // limit again afterwards.
        limited.rlim_cur = bytes;
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undone in the opposite order: the limit goes first, so no write can meet it once the signal
    // has its old handling back.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

TEST_F(PreferenceFile, SaveCutShortByAFullDiskLeavesTheFile) {
    FilePreferenceStore store = open();
    // Fifty entries make the file far longer than 100 bytes, so the next save is certain to be cut
    // off by the limit.
    for (int n = 0; n < 50; ++n) store.setInt("key" + std::to_string(n), n);
    ASSERT_TRUE(store.save());
    const std::string saved = read(file_);

    store.setInt("new", 1);
    {
        // The limit lives in its own block, so the checks that follow and the second save run
        // without it.
        FileSizeLimit limit(100);
        EXPECT_FALSE(store.save());
    }
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(read(file_), saved);
    // The half-written file is cleaned up, and the saved one was not touched because the new
    // content goes elsewhere first.
    EXPECT_FALSE(exists(file_ + ".tmp"));
    EXPECT_EQ(log_.size(), 1u);

    EXPECT_TRUE(store.save());
    EXPECT_EQ(open().getInt("new"), 1);
}

// ---------------------------------------------------------------- kills

/// "k<n>"; built by appending, as g++ 12 warns falsely about "k" + std::to_string(n) at -O3.
std::string keyOf(int n) {
    std::string key = "k";
    key += std::to_string(n);
    return key;
}

// Tries again when a signal interrupts the read. It returns false at the end of the pipe, which
// comes once every write end is closed and all numbers have been read; this is how the parent
// learns that the writer is gone.
bool readInt(int fd, int& value) {
    for (;;) {
        const ssize_t got = ::read(fd, &value, sizeof value);
        if (got < 0 && errno == EINTR) continue;
        return got == static_cast<ssize_t>(sizeof value);
    }
}

/// The child: continues from the stored counter and saves after every step, forever. Step i writes
/// "counter" = i, "k<i>" = i and "half" = i / 2. It sends the loaded counter when ready, then each
/// counter whose save returned true.
[[noreturn]] void saveUntilKilled(const std::string& file, int reportFd) {
    // No exception may leave this function, or the forked copy would go on running the parent's
    // test. _exit also skips the exit handlers and buffered output copied from the parent, and the
    // codes 2, 3 and 4 tell a failed report, a failed save and an exception apart.
    try {
        FilePreferenceStore store(file, [](const std::string&) {});
        int counter = store.getInt("counter", 0);
        if (::write(reportFd, &counter, sizeof counter) != sizeof counter) ::_exit(2);
        for (;;) {
            ++counter;
            store.setInt("counter", counter);
            store.setInt(keyOf(counter), counter);
            store.setFloat("half", counter * 0.5f);
            // The counter is reported only after save returned true, so each number in the pipe
            // after the first is a value that must survive. A kill between the save and the report
            // leaves the file one step ahead of the pipe.
            if (!store.save()) ::_exit(3);
            if (::write(reportFd, &counter, sizeof counter) != sizeof counter) ::_exit(2);
        }
    } catch (...) {
        ::_exit(4);
    }
}

// The kill falls at a random moment of a save: 0 to 3 ms (or the time a save takes on a slow disk, up to
// 20 ms) after the writer is ready or has finished a save. Every other round lets one whole save finish
// first, so the values keep growing however slow the disk is.
TEST_F(PreferenceFile, NoSavedValueIsLostWhenKilledAtAnyMoment) {
    const unsigned seed = std::random_device{}();
    // Names the seed in a failure message, so that the same random draws can be made again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // A running average that starts at 1 ms and takes a fifth of each new measurement: after one
    // save of 6 ms it is 0.8 * 1000 + 0.2 * 6000 = 2000.
    double saveMicroseconds = 1000;

    int seenCounter = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(reports[0]);
            saveUntilKilled(file_, reports[1]);
        }
        ::close(reports[1]);
        // The parent has closed its write end, so the child holds the only one and reads end when
        // it dies instead of waiting for ever.
        int loaded = -1;
        bool ready = readInt(reports[0], loaded);
        int lastSaved = loaded;
        // On odd rounds the parent waits for one reported save and times it; on even rounds the
        // kill may fall even before the first save.
        if (ready && round % 2 == 1) {
            const auto start = std::chrono::steady_clock::now();
            ready = readInt(reports[0], lastSaved);
            const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
            saveMicroseconds = 0.8 * saveMicroseconds + 0.2 * took.count();
        }
        // One and a half saves, held between 3 and 20 ms: an average of 1 ms gives 1500 and is
        // raised to 3000, 10 ms gives 15000, and 20 ms gives 30000 and is cut to 20000.
        const int longest = std::clamp(static_cast<int>(1.5 * saveMicroseconds), 3000, 20000);
        if (ready) ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, longest)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A writer that ended by itself would make the round prove nothing, so only death by
        // SIGKILL counts. The wait before it also makes sure that the child no longer touches the
        // files when they are checked.
        ASSERT_TRUE(ready && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself, status " << status;
        EXPECT_EQ(loaded, seenCounter) << "the writer loaded what the last check saw";
        // Numbers sent before the kill stay in the pipe after the writer's death. Reading them to
        // the end gives the last save known to have succeeded.
        for (int counter = 0; readInt(reports[0], counter);) lastSaved = counter;
        ::close(reports[0]);

        // The log may hold a line afterwards, because a kill between the two renames makes the
        // store go on from the last good copy; only talk of damage is an error.
        log_.clear();
        FilePreferenceStore store = open();
        const int counter = store.getInt("counter", 0);
        // Not an equality, since the last save may have been completed without being reported.
        // With 5 as the last number in the pipe, the file may hold 5 or 6.
        ASSERT_GE(counter, lastSaved) << "a save that had returned true was lost";
        ASSERT_GE(counter, seenCounter) << "the counter went back";
        // All values must come from the same save. With a counter of 3, k1 to k3 are there, k4 is
        // not, and "half" is 1.5; a mixture of two saves would break one of these.
        for (int m = 1; m <= counter; ++m) ASSERT_EQ(store.getInt(keyOf(m), -1), m);
        ASSERT_FALSE(store.hasKey(keyOf(counter + 1)));
        // The counter is still 0 when every writer so far was killed before its first save, and
        // then "half" has never been stored.
        if (counter > 0) {
            ASSERT_EQ(store.getFloat("half"), counter * 0.5f);
        }
        ASSERT_FALSE(exists(file_ + ".corrupt"));
        ASSERT_FALSE(exists(file_ + ".bak.corrupt"));
        ASSERT_FALSE(logMentions("damaged"));
        // The next writer must load exactly this counter, and no later round may fall below it.
        seenCounter = counter;
    }
}

} // namespace
