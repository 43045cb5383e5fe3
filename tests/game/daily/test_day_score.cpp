// A round's points in today's set: a timed game 100 at its par or faster, down to 0 at four times the
// par, a lost pairs board 0; a step game so many points a step, at most 100; and the rule the card writes.
#include "game/daily/DayScore.h"

#include <gtest/gtest.h>

using progress::Game;

namespace {

progress::Round round(int result, const std::string& size = {}, bool won = true) {
    progress::Round made;
    made.result = result;
    made.size = size;
    made.won = won;
    return made;
}

} // namespace

TEST(DayScore, PointsFollowTheRuleOfEachKindOfGame) {
    struct Case {
        Game game;
        progress::Round round;
        int points;
    };
    const Case cases[] = {
        {Game::Fifteen, round(0), 100},        {Game::Fifteen, round(90), 100},
        {Game::Fifteen, round(91), 100},       // 99.6 rounds to 100
        {Game::Fifteen, round(180), 67},       {Game::Fifteen, round(270), 33},
        {Game::Fifteen, round(359), 0},        {Game::Fifteen, round(360), 0},
        {Game::Fifteen, round(100000), 0},     {Game::Picture, round(120), 100},
        {Game::Picture, round(300), 50},       {Game::Pairs, round(18, "4x3"), 100},
        {Game::Pairs, round(45, "4x3"), 50},   {Game::Pairs, round(45, "4x4"), 71},
        {Game::Pairs, round(5, "4x3", false), 0}, // lost to the clock
        {Game::Memories, round(0), 0},         {Game::Numbers, round(4), 40},
        {Game::Circles, round(10), 100},       {Game::Circles, round(25), 100},
    };
    for (const Case& each : cases)
        EXPECT_EQ(daily::pointsOf(each.game, each.round), each.points)
            << progress::info(each.game).title << " " << each.round.result << " " << each.round.size;
}

TEST(DayScore, TheCardWritesTheRuleThatGaveThePoints) {
    EXPECT_EQ(daily::ruleText(Game::Fifteen), "100 at 1 min 30 s or less, 0 at 6 min");
    EXPECT_EQ(daily::ruleText(Game::Pairs, "4x2"), "100 at 12 s or less, 0 at 48 s");
    EXPECT_EQ(daily::ruleText(Game::Numbers), "10 points a step, 100 at most");
}
