// A pairs round played by the real binary on scripts, as QA plays it: a first run reads the dealt cards'
// pictures and places from the dump during the countdown; a second run with the same seed deals the same
// board and plays it (a double tap, every pair, a second board started twice and left to run out). The
// checks read the events that matter from the trace, not the whole trace.
#include "support/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#ifndef BRAINWHEEL_BINARY
#error "the tests need the game binary's path"
#endif

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

struct Card {
    float x = 0.0f, y = 0.0f;
    std::string picture;
};

void writeFile(const fs::path& file, const std::string& text) {
    std::ofstream out(file);
    out << text;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Runs the game headless on `script`; returns its exit code.
int runGame(const fs::path& script, const fs::path& trace, int seed) {
    const std::string command = std::string("'") + BRAINWHEEL_BINARY + "' --headless --seed " +
                                std::to_string(seed) + " --script '" + script.string() + "' --trace '" +
                                trace.string() + "' 2>/dev/null";
    return std::system(command.c_str());
}

std::vector<Json> readTrace(const fs::path& trace) {
    std::vector<Json> events;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) events.push_back(Json::parse(line));
    return events;
}

/// The dealt cards, in dump order, with the picture each one shows face up.
std::vector<Card> readCards(const fs::path& dump) {
    Json scene = Json::parse(readFile(dump));
    std::vector<Card> cards;
    for (const Json& object : scene["objects"]) {
        const std::string path = object["path"];
        if (path == "Board/Card") {
            cards.push_back({object["position"][0], object["position"][1], ""});
        } else if (path == "Board/Card/Body/Face/Picture" && object["active"] == true && !cards.empty()) {
            cards.back().picture = object["sprite"]["name"];
        }
    }
    return cards;
}

std::string uiText(const fs::path& dump, const std::string& name) {
    Json scene = Json::parse(readFile(dump));
    for (const Json& object : scene["objects"])
        if (object["name"] == name && object.contains("ui")) return object["ui"].value("text", "");
    return "?";
}

std::string tap(const Card& card) {
    std::ostringstream line;
    line << "tap " << card.x << ' ' << card.y << '\n';
    return line.str();
}

/// Events of the trace from frame `from` on (-1: all) of one type, and with a field equal to `value`.
int count(const std::vector<Json>& events, const std::string& type, const std::string& field,
          const Json& value, long long from = -1) {
    int n = 0;
    for (const Json& event : events)
        if (event["frame"].get<long long>() >= from && event["type"] == type && event.contains(field) &&
            event[field] == value)
            ++n;
    return n;
}

long long frameOf(const std::vector<Json>& events, const std::string& type, const std::string& field,
                  const Json& value) {
    for (const Json& event : events)
        if (event["type"] == type && event.contains(field) && event[field] == value) return event["frame"];
    return -1;
}

// Into the game, a "4x2" board at speed 2 (reward 7.9999995, shown as 8), START, and a look during the
// countdown.
const char* kDeal = R"(load Para
wait 1
slide SizeSlider 1
press Speed3
press Start
wait 3.5
)";

} // namespace

TEST(PairsCommandLine, AScriptedRoundFindsEveryPairWinsAndSavesThenALeftRoundIsLost) {
    ScratchFolder scratch("pairs-run");
    const fs::path work = scratch.path();
    const int seed = 5;
    writeFile(work / "deal.script", std::string(kDeal) + "dump " + (work / "deal.json").string() + "\n");
    ASSERT_EQ(runGame(work / "deal.script", work / "deal.jsonl", seed), 0);
    std::vector<Card> cards = readCards(work / "deal.json");
    ASSERT_EQ(cards.size(), 8u);
    std::map<std::string, std::vector<int>> byPicture;
    for (int k = 0; k < 8; ++k) {
        ASSERT_FALSE(cards[k].picture.empty()) << "card " << k << " shows its face in the countdown";
        byPicture[cards[k].picture].push_back(k);
    }
    ASSERT_EQ(byPicture.size(), 4u);
    for (auto& [picture, indexes] : byPicture)
        ASSERT_EQ(indexes.size(), 2u) << picture;

    // The same seed deals the same board: play it.
    std::string play = std::string(kDeal) + "wait 5\n";
    auto first = byPicture.begin();
    play += tap(cards[first->second[0]]) + tap(cards[first->second[0]]); // a double tap on one card
    for (auto& [picture, indexes] : byPicture) {
        if (picture != first->first) play += tap(cards[indexes[0]]);
        play += tap(cards[indexes[1]]);
    }
    play += "wait 6\ndump " + (work / "won.json").string() + "\n";
    play += "press Start\npress Start\nwait 110\n"; // a second board, started twice, left to run out
    play += "wait 5\nback\nwait 1\nload Para\nwait 1\ndump " + (work / "again.json").string() + "\n";
    writeFile(work / "play.script", play);
    ASSERT_EQ(runGame(work / "play.script", work / "play.jsonl", seed), 0);
    const std::vector<Json> events = readTrace(work / "play.jsonl");

    EXPECT_EQ(count(events, "scene", "name", "Para"), 2);
    EXPECT_EQ(count(events, "sound", "clip", "phrase/5"), 2) << "the game's name on each visit";
    EXPECT_EQ(count(events, "pref", "key", "AllPoints"), 2) << "0 at the first start, then the win";
    EXPECT_EQ(count(events, "pref", "value", Json::parse("7.9999995")), 1);
    EXPECT_NE(readFile(work / "play.jsonl").find(R"("key":"AllPoints","value":7.9999995})"),
              std::string::npos)
        << "stored in the shortest form";
    EXPECT_EQ(count(events, "sound", "clip", "effect/11"), 8)
        << "each card picked once: the double tap is one";
    EXPECT_EQ(count(events, "log", "text", "VICTORY"), 1);
    const long long victory = frameOf(events, "log", "text", "VICTORY");
    EXPECT_EQ(frameOf(events, "sound", "clip", "phrase/6"), victory + 60);
    EXPECT_EQ(count(events, "sound", "clip", "phrase/6"), 1);
    EXPECT_EQ(uiText(work / "won.json", "Points"), "You Points : 8") << "at most seven digits";

    // The second board: one board of eight cards, lost with its phrase and no points.
    const long long lose = frameOf(events, "log", "text", "lose");
    ASSERT_GT(lose, victory);
    EXPECT_EQ(count(events, "log", "text", "next", victory), 16) << "eight cards started once each";
    EXPECT_EQ(count(events, "log", "text", "a board is already on the table"), 0);
    EXPECT_EQ(count(events, "sound", "clip", "phrase/7"), 1);
    EXPECT_EQ(count(events, "pref", "key", "AllPoints", lose), 0);
    EXPECT_EQ(uiText(work / "again.json", "Points"), "You Points : 8")
        << "kept after leaving and coming back";
}
