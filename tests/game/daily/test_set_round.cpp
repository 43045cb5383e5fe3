// A finished set of the day kept in the history as a round of its own kind: read back as it was kept,
// beside the rounds and bounded with them; a line that is not a good set is kept as it stands; the
// rounds played in the set carry their mark; and the set's progress reads from them.
#include "game/daily/SetProgress.h"
#include "game/progress/History.h"

#include <gtest/gtest.h>

using progress::History;
using progress::Round;
using progress::SetRound;

namespace {

Round made(const char* game, const char* day, int result, const char* size = "", bool won = true) {
    Round round;
    round.game = game;
    round.day = day;
    round.result = result;
    round.size = size;
    round.won = won;
    return round;
}

History decoded(const std::string& text, int& unread) {
    History history;
    EXPECT_FALSE(History::decode(text, history, unread)) << text;
    return history;
}

} // namespace

TEST(SetRound, KeptBesideTheRoundsAndReadBackAsItWas) {
    History history;
    Round played = made("15", "2027-02-01", 80);
    played.today = true;
    history.add(played);
    const SetRound set{"2027-02-01", {"15", "Para", "circle"}, {100, 0, 50}};
    history.addSet(set);
    int unread = -1;
    const History read = decoded(history.encode(), unread);
    EXPECT_EQ(unread, 0);
    ASSERT_EQ(read.rounds().size(), 1u);
    EXPECT_TRUE(read.rounds()[0].today);
    ASSERT_EQ(read.sets().size(), 1u);
    EXPECT_EQ(read.sets()[0], set);
    EXPECT_EQ(read.sets()[0].total(), 150);
    EXPECT_EQ(read.encode(), history.encode());
}

TEST(SetRound, ALineThatIsNoGoodSetIsKeptAsItStands) {
    const std::string lines[] = {
        R"({"kind": "set", "day": "2027-02-01", "games": ["15", "15", "circle"], "points": [1, 2, 3]})",
        R"({"kind": "set", "day": "2027-02-01", "games": ["15", "Para"], "points": [101, 0]})",
        R"({"kind": "set", "day": "2027-02-01", "games": ["15", "Chess"], "points": [1, 2]})",
        R"({"kind": "set", "day": "someday", "games": ["15"], "points": [1]})",
        R"({"kind": "set", "day": "2027-02-01", "games": ["15", "Para"], "points": [1]})",
        R"({"kind": "duel", "day": "2027-02-01", "games": ["15"], "points": [1]})",
    };
    for (const std::string& line : lines) {
        const std::string text = "{\"version\": 1, \"rounds\": [\n  " + line + "\n]}\n";
        int unread = 0;
        const History read = decoded(text, unread);
        EXPECT_EQ(unread, 1) << line;
        EXPECT_TRUE(read.sets().empty()) << line;
        EXPECT_NE(read.encode().find(nlohmann::ordered_json::parse(line).dump()), std::string::npos) << line;
    }
}

TEST(SetRound, BoundedWithTheRounds) {
    History history;
    history.addSet({"2027-01-01", {"15"}, {10}});
    for (std::size_t i = 0; i < History::kMostRounds; ++i) history.add(made("15", "2027-02-01", 30));
    EXPECT_TRUE(history.sets().empty());
    EXPECT_EQ(history.rounds().size(), History::kMostRounds);
}

TEST(SetProgress, CountsTheFirstRoundOfEachGamePlayedInTheDaysSet) {
    daily::DailySet set;
    set.day = "2027-02-01";
    set.games = {progress::Game::Numbers, progress::Game::Fifteen, progress::Game::Pairs};
    History history;
    auto add = [&history](Round round, bool today, bool left = false) {
        round.today = today;
        round.left = left;
        history.add(round);
    };
    add(made("Number", "2027-02-01", 9), false);        // from the menu: not the set's
    add(made("Number", "2027-01-31", 9), true);         // yesterday's set
    add(made("Number", "2027-02-01", 2), true, true);   // a run left: not played
    EXPECT_EQ(daily::progressOf(history, set).nextGame(), 0u);
    add(made("Number", "2027-02-01", 3), true);
    add(made("Number", "2027-02-01", 8), true);         // once played, the first score stays
    daily::SetProgress progress = daily::progressOf(history, set);
    EXPECT_EQ(progress.nextGame(), 1u);
    EXPECT_EQ(progress.points[0], 30);
    add(made("15", "2027-02-01", 60), true);
    add(made("Para", "2027-02-01", 0, "4x3", false), true);
    progress = daily::progressOf(history, set);
    EXPECT_EQ(progress.nextGame(), 3u);
    EXPECT_EQ(progress.total(), 130);
    EXPECT_FALSE(progress.finished);
    const SetRound done = daily::setRoundOf(set, progress);
    EXPECT_EQ(done, (SetRound{"2027-02-01", {"Number", "15", "Para"}, {30, 100, 0}}));
    history.addSet(done);
    EXPECT_TRUE(daily::progressOf(history, set).finished);
}
