// The calendar of the last five weeks: whole weeks from a Monday up to this week's Sunday, each day
// marked empty, played, done with its score, or still to come; the finished sets in a row; the best day.
#include "game/daily/Calendar.h"
#include "game/progress/Days.h"

#include <gtest/gtest.h>

using daily::DayMark;

namespace {

progress::Round playedOn(const std::string& day) {
    progress::Round round;
    round.game = "15";
    round.day = day;
    round.result = 40;
    return round;
}

} // namespace

TEST(Calendar, DatesBackAndForthAcrossMonthsYearsAndLeapDays) {
    for (const char* date : {"1970-01-01", "2024-02-29", "2027-02-01", "2027-12-31", "2100-03-01"})
        EXPECT_EQ(daily::dateOf(*progress::dayNumber(date)), date);
}

TEST(Calendar, FiveWeeksFromAMondayWithEachDayMarked) {
    progress::History history;
    history.add(playedOn("2027-01-04"));
    history.add(playedOn("2027-01-30"));
    history.addSet({"2027-01-30", {"15", "Para", "circle"}, {100, 50, 30}});
    history.add(playedOn("2027-01-31"));
    history.addSet({"2027-01-31", {"15"}, {90}});
    history.add(playedOn("2026-12-01"));
    history.addSet({"2026-12-01", {"15", "Para", "circle"}, {100, 100, 100}}); // before the five weeks
    // 2027-02-03 is a Wednesday: the weeks run from Monday 2027-01-04 to Sunday 2027-02-07.
    const daily::Calendar calendar = daily::calendarOf(history, "2027-02-03");
    ASSERT_EQ(calendar.days.size(), 35u);
    EXPECT_EQ(calendar.days.front().date, "2027-01-04");
    EXPECT_EQ(calendar.days.back().date, "2027-02-07");
    struct Case {
        std::size_t index;
        const char* date;
        DayMark mark;
        std::optional<int> score;
    };
    const Case cases[] = {
        {0, "2027-01-04", DayMark::Played, std::nullopt}, {1, "2027-01-05", DayMark::Empty, std::nullopt},
        {26, "2027-01-30", DayMark::Done, 180},           {27, "2027-01-31", DayMark::Done, 90},
        {30, "2027-02-03", DayMark::Empty, std::nullopt}, {31, "2027-02-04", DayMark::Later, std::nullopt},
    };
    for (const Case& each : cases) {
        const daily::CalendarDay& day = calendar.days.at(each.index);
        EXPECT_EQ(day.date, each.date);
        EXPECT_EQ(day.mark, each.mark) << each.date;
        EXPECT_EQ(day.score, each.score) << each.date;
        EXPECT_EQ(day.today, day.date == "2027-02-03");
    }
    EXPECT_EQ(calendar.days[30].dayOfMonth, 3);
    EXPECT_EQ(calendar.setsInARow, 0) << "a day without a set broke the run";
    EXPECT_EQ(calendar.bestScore, 300) << "the best of all the sets kept";
    EXPECT_EQ(daily::calendarOf(history, "2027-02-01").setsInARow, 2) << "today's set may still come";
    EXPECT_TRUE(daily::calendarOf(history, "not a day").days.empty());
    EXPECT_FALSE(daily::calendarOf(progress::History{}, "2027-02-03").bestScore);
}
