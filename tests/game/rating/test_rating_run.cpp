// A scripted run of the game through its headless command line, from the intro: the rate-us window is
// offered after the menu's opening, a high star and OK are chosen, then the button menu is entered
// from the main menu and a game started from it. Checks the events that matter in the trace. (Each
// star's press in a real window: window_rating_stars.sh.)
#include "app/desktop/App.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Gives one event for each line of the trace, in the order written, with blank lines skipped. A
// file that can't be opened gives an empty list, so every later search returns -1. A line that is
// not valid JSON throws and fails the test.
std::vector<json> readTrace(const fs::path& file) {
    std::vector<json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) events.push_back(json::parse(line));
    return events;
}

/// The index of the first event at or after `from` that has every field of `wanted`; -1 if none.
long find(const std::vector<json>& events, const json& wanted, long from = 0) {
    // `from` is often the result of an earlier search and may be -1; it is then raised to 0, so
    // the chain of searches goes on from the start of the trace.
    for (long i = std::max(from, 0L); i < static_cast<long>(events.size()); ++i) {
        bool all = true;
        // `contains` has to come before the lookup, since reading a missing key of a const json
        // object is not allowed. Further fields of the event are ignored: {"type": "scene",
        // "index": 1} also matches an event that carries a name and a frame.
        for (const auto& [key, value] : wanted.items()) all = all && events[i].contains(key) && events[i][key] == value;
        if (all) return i;
    }
    return -1;
}

int runGame(std::vector<std::string> args) {
    args.insert(args.begin(), "brainwheel");
    std::vector<char*> argv;
    // The program's name is inserted before any pointer is taken, as an insert moves the strings
    // and would leave the pointers dangling. `args` must stay unchanged until `app::main` returns.
    for (std::string& arg : args) argv.push_back(arg.data());
    return app::main(static_cast<int>(argv.size()), argv.data());
}

} // namespace

TEST(RatingRun, FromTheIntroTheWindowTakesARatingAndTheButtonMenuStartsAGame) {
    ScratchFolder scratch("rating-run");
    const fs::path work = scratch.path();

    json settings;
    std::ifstream(std::string(TEST_ASSETS) + "/settings.json") >> settings;
    settings["showCount"] = 1; // offered on the first start
    // The unnamed stream closes at the end of the statement, so the settings are on disk before
    // the game reads them.
    std::ofstream(work / "settings.json") << settings.dump();

    std::ofstream(work / "run.script") << "wait 8.5\n"     // the menu opens, the window slides in
                                          "press RateUs/4\n"
                                          "press RateUs/Ok\n"
                                          "wait 0.5\n"
                                          "press 8\n"      // the main menu's entry to the button menu
                                          "wait 1\n"
                                          "press Button4\n" // fifteen
                                          "wait 2\n";
    ASSERT_EQ(runGame({"--headless", "--script", (work / "run.script").string(), "--trace",
                       (work / "trace.jsonl").string(), "--settings", (work / "settings.json").string(), "--prefs",
                       (work / "prefs.json").string(), "--seed", "3"}),
              0);
    std::vector<json> trace = readTrace(work / "trace.jsonl");
    const std::string rateLink = "market://details?id=" + settings["appStoreId"].get<std::string>();

    long counted = find(trace, {{"type", "pref"}, {"key", "RateUs"}, {"value", 1}});
    long menu = find(trace, {{"type", "scene"}, {"index", 1}});
    // From here on most searches start at the event found before, so a hit also proves the order.
    // `link` and `rated` both start at `star`, and `counter` and `spoken` both at `buttonMenu`, so
    // these searches leave the order within each pair open.
    long opened = find(trace, {{"type", "sound"}, {"clip", "clip/Name"}}, menu);
    long offered = find(trace, {{"type", "log"}, {"text", "True"}}, opened);
    long star = find(trace, {{"type", "log"}, {"text", "Go_RATE"}}, offered);
    long link = find(trace, {{"type", "url"}, {"url", rateLink}}, star);
    long rated = find(trace, {{"type", "pref"}, {"key", "RateButton"}, {"value", 666}}, star);
    long buttonMenu = find(trace, {{"type", "scene"}, {"index", 8}, {"name", "ButtonMenu"}}, rated);
    long counter = find(trace, {{"type", "pref"}, {"key", "RateMenu"}, {"value", 1}}, buttonMenu);
    long spoken = find(trace, {{"type", "sound"}, {"clip", "name/4"}}, buttonMenu);
    long game = find(trace, {{"type", "scene"}, {"index", 5}, {"name", "15"}}, spoken);
    for (long at : {counted, menu, opened, offered, star, link, rated, buttonMenu, counter, spoken, game})
        EXPECT_GE(at, 0);
    EXPECT_LT(counted, menu) << "the start is counted in the intro";
    EXPECT_EQ(trace[link]["frame"], trace[rated]["frame"]) << "the link opens as OK goes down";
    // Searched from the start of the trace: the first "RATEEEE" of the whole run must stand two
    // events after the link, which leaves room for exactly one event between them.
    EXPECT_EQ(find(trace, {{"type", "log"}, {"text", "RATEEEE"}}), link + 2) << "link, mark, log line";

    // The trace shows the values being set; the file shows that they were also stored by the end
    // of the run.
    std::ifstream stored(work / "prefs.json");
    json prefs = json::parse(stored);
    EXPECT_EQ(prefs["values"]["RateButton"]["int"], 666);
    EXPECT_EQ(prefs["values"]["RateUs"]["int"], 1);
}
