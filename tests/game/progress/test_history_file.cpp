// The history of rounds in its own file beside the preference file: rounds read back as they were
// kept, the list holds the last 1,000, a damaged file (cut short, zero-filled, nested a million levels,
// not a file at all) is set aside or left alone with one log line, and never takes the preferences
// with it.
#include "platform/common/FileDocumentStore.h"
#include "platform/common/FilePreferenceStore.h"
#include "game/progress/Days.h"
#include "game/progress/History.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using progress::History;
using progress::Round;

namespace {

// Gives each test a temporary folder of its own, with paths for a history and a preference file in
// it, and gathers the store's log lines. The helpers open a new store every time, so whatever they
// return has passed through the disk.
class HistoryFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X, so this must be an array that can be
        // changed and not a pointer to a literal.
        char pattern[] = "/tmp/history-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        file_ = folder_ + "/prefs.history.json";
        prefsFile_ = folder_ + "/prefs.json";
    }
    void TearDown() override {
        // With an error code remove_all reports a failure there instead of throwing, so a folder
        // that cannot be removed does not fail the test.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    /// Opens the store as a run does and reads the history from it.
    History load() {
        FileDocumentStore store(file_, "history", [this](const std::string& line) { log_.push_back(line); });
        History history;
        int dropped = 0;
        // The store hands the file's text to decode, whose answer decides whether the text is
        // accepted. An empty answer means it was read, anything else is a complaint.
        store.load([&](const std::string& text) { return History::decode(text, history, dropped); });
        return history;
    }
    void save(const History& history) {
        FileDocumentStore store(file_, "history", [this](const std::string& line) { log_.push_back(line); });
        History ignored;
        int dropped = 0;
        // Reads the existing file before replacing it, as a run does. The decoded rounds are
        // thrown away, because only the given history is to be written.
        store.load([&](const std::string& text) { return History::decode(text, ignored, dropped); });
        store.write(history.encode());
        ASSERT_TRUE(store.save());
    }
    static void write(const std::string& path, const std::string& content) {
        // The unnamed stream closes at the end of the statement, so the bytes are in the file
        // before the next line runs. Binary mode leaves them unchanged.
        std::ofstream(path, std::ios::binary) << content;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        // An empty or missing file adds nothing, so the result is an empty string and not an
        // error.
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_)) found.push_back(entry.path().filename());
        // A directory is listed in no particular order, so the names are sorted before they are
        // compared.
        std::sort(found.begin(), found.end());
        return found;
    }

    std::string folder_, file_, prefsFile_;
    std::vector<std::string> log_;
};

// Each round's result is its own number, so a test can tell from the results which rounds were
// kept and which were dropped.
History someRounds(int count, int from = 0) {
    History history;
    for (int n = from; n < from + count; ++n)
        history.add({"Number", "2026-12-24", n, "", 0.0f, true});
    return history;
}

} // namespace

TEST_F(HistoryFile, RoundsReadBackAsTheyWereKept) {
    History history;
    // Together the rounds cover results with and without a size and a speed, a lost round and one
    // left early, so a field lost on the way to the file breaks the comparison.
    history.add({"15", "2026-12-24", 53, "", 0.0f, true});
    history.add({"Para", "2026-12-25", 200, "4x3", 0.5f, false});
    history.add({"Para", "2026-12-25", 21, "5x4", 2.0f, true});
    history.add({"Number", "2026-12-26", 6, "", 0.0f, true});
    history.add({"memories", "2026-12-26", 4, "", 0.0f, true, true}); // a run left at step 4
    save(history);
    EXPECT_EQ(load().rounds(), history.rounds());
    EXPECT_TRUE(log_.empty());

    // The last good copy stays beside it: a second save keeps the first as prefs.history.json.bak.
    History more = history;
    more.add({"circle", "2026-12-26", 3, "", 0.0f, true});
    save(more);
    EXPECT_EQ(load().rounds(), more.rounds());
    ASSERT_TRUE(fs::exists(file_ + ".bak"));
    History previous;
    int dropped = 0;
    // The copy is decoded by hand, since load would read the main file. A false answer means there
    // was no complaint.
    EXPECT_FALSE(History::decode(read(file_ + ".bak"), previous, dropped));
    EXPECT_EQ(previous.rounds(), history.rounds());
}

TEST_F(HistoryFile, TheListKeepsTheLastThousandRoundsOldestDroppedFirst) {
    History history = someRounds(1200);
    ASSERT_EQ(history.rounds().size(), 1000u);
    // Of the results 0 to 1199 the first 200 are dropped, leaving 200 to 1199. This happens while
    // adding, before anything is saved.
    EXPECT_EQ(history.rounds().front().result, 200);
    EXPECT_EQ(history.rounds().back().result, 1199);
    save(history);
    EXPECT_EQ(load().rounds(), history.rounds());
    // 100 KiB for 1,000 rounds allows about 102 bytes a round.
    EXPECT_LT(fs::file_size(file_), 100u * 1024u) << "a full history stays small";
}

TEST_F(HistoryFile, ADamagedHistoryIsSetAsideAndThePreferencesStayIntact) {
    const std::string good = someRounds(40).encode();
    struct Case {
        const char* what;
        std::string text;
    };
    // The nested value would exhaust the stack of a parser that calls itself once for each level,
    // so it has to be refused and not followed. The list and version 7 are valid JSON, which shows
    // that being readable as JSON is not enough.
    const Case cases[] = {
        {"cut in half", good.substr(0, good.size() / 2)},
        {"filled with zeros", std::string(good.size(), '\0')},
        {"a value a million levels deep",
         "{\"version\": 1, \"rounds\": [{\"game\": \"15\", \"day\": \"2026-12-24\", \"result\": " +
             std::string(1000000, '[') + std::string(1000000, ']') + "}]}"},
        {"a list, not an object", "[1, 2, 3]"},
        {"another version", "{\"version\": 7, \"rounds\": []}"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case with an empty folder. A file set aside by the previous case would
        // occupy the name and push this one to another.
        for (const auto& entry : fs::directory_iterator(folder_)) fs::remove_all(entry.path());
        log_.clear();
        {
            // This store lives in an inner block, so it is gone before the file's bytes are read
            // for comparison.
            FilePreferenceStore prefs(prefsFile_, {});
            prefs.setInt("time", 53);
            prefs.setFloat("AllPoints", 12.5f);
            ASSERT_TRUE(prefs.save());
        }
        const std::string prefsBefore = read(prefsFile_);
        write(file_, c.text);

        EXPECT_TRUE(load().rounds().empty()) << "a new history starts";
        // Stops the test unless there is exactly one line, because the next checks index into the
        // log.
        ASSERT_EQ(log_.size(), 1u) << "one line says so";
        EXPECT_NE(log_[0].find("damaged"), std::string::npos) << log_[0];
        EXPECT_NE(log_[0].find("prefs.history.json.corrupt"), std::string::npos) << log_[0];
        EXPECT_EQ(read(file_ + ".corrupt"), c.text) << "kept aside whole, for a look";
        // The damaged file is moved and not copied, which leaves its name free for the new
        // history.
        EXPECT_FALSE(fs::exists(file_));

        // A second store reads the preferences from the disk, so the values are not just those
        // remembered by the first.
        FilePreferenceStore prefs(prefsFile_, {});
        EXPECT_EQ(prefs.getInt("time", -1), 53);
        EXPECT_EQ(prefs.getFloat("AllPoints", -1.0f), 12.5f);
        EXPECT_EQ(read(prefsFile_), prefsBefore) << "the preference file is not touched";
        // Nothing else may lie in the folder, neither a backup nor a half-written file.
        EXPECT_EQ(names(), (std::vector<std::string>{"prefs.history.json.corrupt", "prefs.json"}));
    }
}

TEST_F(HistoryFile, ADamagedFileGivesWayToTheLastGoodCopyAndAsideNamesNeverClash) {
    save(someRounds(3));
    save(someRounds(5)); // the 3 rounds are now the last good copy
    // Takes the first aside name, so the store has to find another for the new damage.
    write(file_ + ".corrupt", "an older damaged file");
    write(file_, "{\"version\": 1, \"rounds\": [");
    // The two newer rounds are lost with the damaged file, but the three of the save before it
    // come back.
    EXPECT_EQ(load().rounds(), someRounds(3).rounds());
    EXPECT_EQ(read(file_ + ".corrupt"), "an older damaged file") << "never overwritten";
    // The next free name is made by adding a number, so both damaged files survive side by side.
    EXPECT_EQ(read(file_ + ".corrupt.1"), "{\"version\": 1, \"rounds\": [");
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("last good copy"), std::string::npos) << log_[0];
}

TEST_F(HistoryFile, RoundsThisVersionCannotReadAreKeptInPlaceAndWrittenBack) {
    // A newer version's rounds: a game this one lacks, values it refuses, a field it does not know, and
    // a member of the document it does not know.
    const std::vector<std::string> unread = {
        R"({"game":"Chess","day":"2026-12-24","result":31,"moves":[["e4","e5"],{"at":1}]})",
        R"({"game":"15","day":"yesterday","result":31})",
        R"({"game":"15","day":"2026-12-24","result":-4})",
        R"({"game":"15","day":"2026-12-24","result":2.5})",
        R"({"game":"Para","day":"2026-12-24","result":9,"won":"yes"})",
        R"("a string")",
    };
    // An unknown field alone does not make a round unreadable. This one is shown as a round, and
    // its hints must still be written back.
    const std::string known = R"({"game":"15","day":"2026-12-24","result":31,"hints":2})";
    // The readable rounds stand first and last with the unread lines between them, so a list that
    // moved the unread ones to an end would be noticed.
    std::string text = "{\"version\": 1, \"rounds\": [\n  " + known;
    for (const std::string& line : unread) text += ",\n  " + line;
    text += ",\n  {\"game\": \"Number\", \"day\": \"2026-12-25\", \"result\": 6}\n], \"sets\": [{\"day\": \"2026-12-24\"}]}\n";
    write(file_, text);
    FileDocumentStore store(file_, "history", {});
    History history;
    int unreadCount = 0;
    store.load([&](const std::string& stored) { return History::decode(stored, history, unreadCount); });
    // The round with hints is not among the six, since it could be read.
    EXPECT_EQ(unreadCount, 6);
    ASSERT_EQ(history.rounds().size(), 2u) << "only what this version reads is shown";
    EXPECT_EQ(history.rounds().front(), (Round{"15", "2026-12-24", 31, "", 0.0f, true}));
    EXPECT_EQ(history.rounds().back(), (Round{"Number", "2026-12-25", 6, "", 0.0f, true}));
    EXPECT_TRUE(fs::exists(file_)) << "not a damaged file";

    // A new round is added and saved: every line stays as it stood, in its place, the new one last.
    history.add({"circle", "2026-12-26", 4, "", 0.0f, true});
    store.write(history.encode());
    ASSERT_TRUE(store.save());
    const std::string saved = read(file_);
    std::size_t at = saved.find(known);
    ASSERT_NE(at, std::string::npos) << saved;
    // Each search starts where the last line was found, so the loop proves the order as well as
    // the presence of the lines.
    for (const std::string& line : unread) {
        const std::size_t next = saved.find(line, at);
        ASSERT_NE(next, std::string::npos) << line << " in " << saved;
        at = next;
    }
    // The text went in with spaces after the colons and comes out without them: an unknown member
    // is kept by content, not by spacing.
    EXPECT_NE(saved.find(R"("sets":[{"day":"2026-12-24"}])"), std::string::npos) << saved;
    History again;
    EXPECT_FALSE(History::decode(saved, again, unreadCount));
    // The same variable was passed in holding 6 and is 6 again, not 12, so decode sets the count
    // and does not add to it.
    EXPECT_EQ(unreadCount, 6);
    EXPECT_EQ(again.rounds().size(), 3u);
    EXPECT_EQ(again.encode(), saved) << "read and written again, nothing changes";

    // The kept lines count toward the last 1,000 and go oldest first like any round.
    for (int n = 0; n < 1000; ++n) again.add({"Number", "2026-12-26", n, "", 0.0f, true});
    // A thousand newer rounds fill the list alone, so everything older, the unread Chess round
    // included, has been dropped.
    EXPECT_EQ(again.encode().find("Chess"), std::string::npos);
}

TEST_F(HistoryFile, APathThatIsNotAFileIsLeftAloneAndNeverWritten) {
    // A folder stands where the history file should be, so there is nothing to read and nothing
    // that may be moved aside.
    fs::create_directory(file_);
    FileDocumentStore store(file_, "history", [this](const std::string& line) { log_.push_back(line); });
    EXPECT_EQ(store.load([](const std::string&) { return std::nullopt; }), "");
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("a folder"), std::string::npos) << log_[0];
    store.write(someRounds(2).encode());
    // The save reports success although nothing reaches the disk. A failure here would stay
    // pending and be tried again without end.
    EXPECT_TRUE(store.save()) << "the run plays on with its history in memory";
    EXPECT_TRUE(fs::is_directory(file_));
    // The folder keeps its name and nothing is made beside it.
    EXPECT_EQ(names(), std::vector<std::string>{"prefs.history.json"});
}

TEST_F(HistoryFile, AFailedSaveStaysPendingAndIsSaidOnce) {
    // A file where the history's folder should be: no folder can be made there, root or not.
    const std::string blocker = folder_ + "/saves";
    write(blocker, "not a folder");
    // The fixture's path is changed too, so that load at the end reads from the same place.
    file_ = blocker + "/prefs.history.json";
    FileDocumentStore store(file_, "history", [this](const std::string& line) { log_.push_back(line); });
    store.load({});
    store.write(someRounds(1).encode());
    EXPECT_FALSE(store.save());
    // The second failure must return false again but add no log line, as the count of 1 below
    // shows.
    EXPECT_FALSE(store.save());
    // The unsaved text is kept in the store, so the later save needs no new write.
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(log_.size(), 1u);
    fs::remove(blocker);
    EXPECT_TRUE(store.save()) << "the folder is made on the next try";
    EXPECT_FALSE(store.dirty());
    // Read by a new store, which shows that the round really reached the disk.
    EXPECT_EQ(load().rounds().size(), 1u);
}

TEST(DaysPlayed, CountsDaysInARowUpToTodayOrYesterdayAndDaysInAll) {
    struct Case {
        std::vector<std::string> days;
        std::string today;
        int inARow, inAll;
    };
    // Two rounds on one day count as one day. A row may end yesterday, because today can still be
    // played, but a last round on the 24th with today the 26th gives 0. Days in all are counted
    // across gaps, so the 20th and the 26th make a row of 1 and a total of 2.
    const Case cases[] = {
        {{}, "2026-12-26", 0, 0},
        {{"2026-12-26"}, "2026-12-26", 1, 1},
        {{"2026-12-24", "2026-12-25", "2026-12-25", "2026-12-26"}, "2026-12-26", 3, 3},
        {{"2026-12-24", "2026-12-25"}, "2026-12-26", 2, 2},            // today not played yet
        {{"2026-12-23", "2026-12-24"}, "2026-12-26", 0, 2},            // a whole day missed
        {{"2026-12-31", "2027-01-01", "2027-01-02"}, "2027-01-02", 3, 3}, // over the new year
        {{"2028-02-28", "2028-02-29", "2028-03-01"}, "2028-03-01", 3, 3}, // a leap day
        {{"2026-12-20", "2026-12-26"}, "2026-12-26", 1, 2},
    };
    for (const Case& c : cases) {
        History history;
        // Only the day matters here, so every round has the same game and result.
        for (const std::string& day : c.days) history.add({"15", day, 1, "", 0.0f, true});
        const progress::DaysPlayed played = progress::daysPlayed(history, c.today);
        EXPECT_EQ(played.inARow, c.inARow) << c.today << " after " << c.days.size() << " days";
        EXPECT_EQ(played.inAll, c.inAll);
    }
}
