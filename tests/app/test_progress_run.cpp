// The command line's `--prefs FILE` brings the history beside it (FILE without ".json", then
// ".history.json"): a run opened on the progress screen shows that file's records and rounds, and a
// damaged history is set aside with one line while the preferences play on untouched.
#include "app/desktop/App.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Each test gets a temporary folder of its own holding a fixed preference file. A test first puts
// the history it wants beside that file, then calls screenTexts, which runs the whole game in this
// process and hands back what the progress screen shows. The order matters, as the files are read
// during that run.
class ProgressRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X characters, so this must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/progress-run-XXXXXX";
        // A fatal failure here ends SetUp and makes gtest skip the test body, so no test writes to
        // a path built from an empty folder_.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        prefs_ = put("prefs.json", "{\"version\": 1, \"values\": {\n  \"FifteenBest\": {\"int\": 31},\n"
                                   "  \"NumbersBest\": {\"int\": 6},\n  \"time\": {\"int\": 53}\n}}\n");
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string put(const std::string& name, const std::string& text) {
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // path is returned. Binary mode and the string's own length let NUL bytes through
        // unchanged.
        std::ofstream(folder_ + "/" + name, std::ios::binary) << text;
        return folder_ + "/" + name;
    }
    // A file that cannot be opened reads as an empty string, not as a failure.
    std::string read(const std::string& name) const {
        std::ifstream in(folder_ + "/" + name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    /// Runs the game headless on the progress screen and returns its dump's UI texts by path.
    std::map<std::string, std::string> screenTexts(std::string& errors) {
        const std::string script = put("dump.script", "frames 2\ndump " + folder_ + "/dump.json\n");
        // args owns the characters that argv points into, so it must be complete before the loop
        // below takes the pointers; a later push_back could move the strings.
        std::vector<std::string> args{"brainwheel", "--headless", "--prefs", prefs_, "--scene", "Progress",
                                      "--script", script};
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(app::main(static_cast<int>(argv.size()), argv.data()), 0);
        errors = ::testing::internal::GetCapturedStderr();
        // Parsing an empty text throws, so a run that wrote no dump fails here and does not pass
        // on an empty map.
        const nlohmann::json dump = nlohmann::json::parse(read("dump.json"));
        std::map<std::string, std::string> texts;
        for (const auto& object : dump["objects"])
            if (object.contains("ui") && object["ui"].contains("text"))
                texts[object["path"]] = object["ui"]["text"];
        // Callers look paths up with at(), which throws on a missing one, so a renamed object
        // fails its test.
        return texts;
    }

    std::string folder_, prefs_;
};

} // namespace

// Only a ".json" that ends the file name is replaced: "x.json.bak" ends in ".bak", so the new
// ending is added to the whole name.
TEST(HistoryFileName, SitsBesideThePreferenceFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"prefs.json", "prefs.history.json"},
        {"/home/a/saves/prefs.json", "/home/a/saves/prefs.history.json"},
        {"saves/values", "saves/values.history.json"},
        {"x.json.bak", "x.json.bak.history.json"},
        {"dir.json/.json", "dir.json/.json.history.json"}, // no name before ".json": kept whole
    };
    for (const auto& [prefs, history] : cases) EXPECT_EQ(app::historyFileFor(prefs), history) << prefs;
}

TEST_F(ProgressRun, ThePrefsFilesHistoryShowsOnTheScreen) {
    // Three rounds fall on two different days, hence "2 DAYS IN ALL". The better of 53 and 31 is
    // the lower time. No round is for "circle", so its chart shows the hint.
    put("prefs.history.json", "{\"version\": 1, \"rounds\": [\n"
                              "  {\"day\":\"2026-12-24\",\"game\":\"15\",\"result\":53},\n"
                              "  {\"day\":\"2026-12-25\",\"game\":\"15\",\"result\":31},\n"
                              "  {\"day\":\"2026-12-25\",\"game\":\"Number\",\"result\":6}\n]}\n");
    std::string errors;
    const auto texts = screenTexts(errors);
    EXPECT_EQ(texts.at("UI/15/Record"), "Best 31 s");
    EXPECT_EQ(texts.at("UI/Number/Record"), "Best step 6");
    EXPECT_EQ(texts.at("UI/DaysInAll"), "2 DAYS IN ALL");
    EXPECT_EQ(texts.at("UI/circle/Chart/Plot/Hint"), "Play a run to see your steps");
    EXPECT_EQ(errors.find("history"), std::string::npos) << errors;
}

TEST_F(ProgressRun, ADamagedHistoryIsSetAsideAndThePreferencesPlayOn) {
    // Built by count, since a literal would end at its first NUL.
    put("prefs.history.json", std::string(4096, '\0'));
    std::string errors;
    const auto texts = screenTexts(errors);
    EXPECT_NE(errors.find("history: " + folder_ + "/prefs.history.json is damaged"), std::string::npos) << errors;
    EXPECT_EQ(read("prefs.history.json.corrupt"), std::string(4096, '\0'));
    EXPECT_EQ(texts.at("UI/15/Record"), "Best 31 s") << "the records are the preferences', untouched";
    // The day count comes from the rounds alone, so it drops to zero while the records stay.
    EXPECT_EQ(texts.at("UI/DaysInAll"), "0 DAYS IN ALL");
}

TEST_F(ProgressRun, EitherFileAloneStillShowsTheRecordsItSupports) {
    const std::string rounds = "{\"version\": 1, \"rounds\": [\n"
                               "  {\"day\":\"2026-12-24\",\"game\":\"15\",\"result\":53},\n"
                               "  {\"day\":\"2026-12-25\",\"game\":\"15\",\"result\":31},\n"
                               "  {\"day\":\"2026-12-25\",\"game\":\"Para\",\"result\":16,\"size\":\"4x3\"},\n"
                               "  {\"day\":\"2026-12-25\",\"game\":\"Number\",\"result\":6}\n]}\n";
    {
        // This part must run first: it needs a folder in which no history has been put yet.
        SCOPED_TRACE("the history deleted");
        std::string errors;
        const auto texts = screenTexts(errors);
        EXPECT_EQ(texts.at("UI/15/Record"), "Best 31 s");
        EXPECT_EQ(texts.at("UI/Number/Record"), "Best step 6");
        EXPECT_EQ(texts.at("UI/Number/Chart/Plot/Hint"), "Play a run to see your steps");
        EXPECT_FALSE(fs::exists(folder_ + "/prefs.history.json")) << "nothing written from the records";
    }
    {
        SCOPED_TRACE("the preference file deleted");
        put("prefs.history.json", rounds);
        fs::remove(prefs_);
        fs::remove(prefs_ + ".bak"); // its last good copy too, or the run would go on from that
        std::string errors;
        const auto texts = screenTexts(errors);
        EXPECT_EQ(texts.at("UI/15/Record"), "Best 31 s");
        EXPECT_EQ(texts.at("UI/Number/Record"), "Best step 6");
        // SetUp's preferences hold nothing for "Para", so this record can come only from the round
        // of 16.
        EXPECT_EQ(texts.at("UI/Para/Record"), "Best 16 s");
        // Holds both when the run writes a new preference file without records and when it writes
        // none.
        EXPECT_EQ(read("prefs.json").find("Best"), std::string::npos) << "no record written from the history";
    }
}
