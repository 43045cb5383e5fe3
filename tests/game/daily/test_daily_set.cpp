// Today's set from the date alone: three different games, each game on about half of the days, the same
// day always the same set, and a pairs board and speed the game offers.
#include "game/daily/DailySet.h"
#include "game/progress/Days.h"
#include "game/progress/Records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <set>

namespace {

/// The date `days` after 1970-01-01 as "YYYY-MM-DD".
std::string dateOf(long days) {
    std::time_t at = static_cast<std::time_t>(days) * 86400;
    std::tm utc{};
    gmtime_r(&at, &utc);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
    return text;
}

} // namespace

TEST(DailySet, FourHundredDaysGiveThreeGamesEachOnAboutHalfOfThem) {
    const long first = *progress::dayNumber("2027-01-01");
    constexpr int kDays = 400;
    std::map<progress::Game, int> sets;
    std::set<std::vector<progress::Game>> different;
    for (long day = first; day < first + kDays; ++day) {
        const std::string date = dateOf(day);
        const auto set = daily::setOf(date);
        ASSERT_TRUE(set) << date;
        EXPECT_EQ(set->day, date);
        std::set<progress::Game> games(set->games.begin(), set->games.end());
        EXPECT_EQ(games.size(), daily::kGamesInASet) << date << ": a game twice";
        for (progress::Game game : games) ++sets[game];
        EXPECT_EQ(daily::setOf(date), set) << date << ": the same day, another set";
        const auto& sizes = progress::pairsSizes();
        EXPECT_NE(std::find(sizes.begin(), sizes.end(), set->pairsSize), sizes.end()) << set->pairsSize;
        EXPECT_TRUE(set->pairsSpeed == 0.5f || set->pairsSpeed == 1.0f || set->pairsSpeed == 2.0f);
        different.insert({set->games.begin(), set->games.end()});
    }
    ASSERT_EQ(sets.size(), 6u) << "a game never comes up";
    for (const auto& [game, count] : sets) {
        EXPECT_GE(count, kDays * 40 / 100) << progress::info(game).title;
        EXPECT_LE(count, kDays * 60 / 100) << progress::info(game).title;
    }
    // Not a short cycle: the days see many of the 120 orders of three games.
    EXPECT_GT(different.size(), 60u);
}

TEST(DailySet, NextDayIsAnotherSetAndBoardsAndSpeedsVary) {
    std::set<std::string> boards;
    std::set<float> speeds;
    for (long day = *progress::dayNumber("2027-02-01"), end = day + 60; day < end; ++day) {
        const auto today = daily::setOf(dateOf(day)), tomorrow = daily::setOf(dateOf(day + 1));
        EXPECT_NE(today->games, tomorrow->games) << dateOf(day);
        boards.insert(today->pairsSize);
        speeds.insert(today->pairsSpeed);
    }
    EXPECT_GE(boards.size(), 3u);
    EXPECT_EQ(speeds.size(), 3u);
}

TEST(DailySet, NoSetForWhatIsNoDate) {
    for (const char* text : {"", "2027-13-01", "2027-02-32", "tomorrow", "2027-2-1"})
        EXPECT_FALSE(daily::setOf(text)) << text;
}
