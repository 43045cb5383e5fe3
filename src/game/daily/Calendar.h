// The progress screen's calendar: the last five weeks, Monday first and this week last, each day
// empty, played (a round that day) or done (the day's set finished, with its score); the days in a row
// with a finished set (up to today, or yesterday while today's is not done yet) and the best day's
// score of all the sets kept.
#pragma once

#include "game/progress/History.h"

#include <optional>
#include <string>
#include <vector>

namespace daily {

enum class DayMark { Empty, Played, Done, Later };

struct CalendarDay {
    std::string date; ///< "YYYY-MM-DD"
    int dayOfMonth = 1;
    DayMark mark = DayMark::Empty;
    std::optional<int> score; ///< the day's set, done
    bool today = false;
};

struct Calendar {
    static constexpr int kWeeks = 5;
    std::vector<CalendarDay> days; ///< kWeeks * 7, from a Monday
    int setsInARow = 0;
    std::optional<int> bestScore;
};

/// The date `day` days after 1970-01-01, as "YYYY-MM-DD".
std::string dateOf(long day);
/// The calendar up to `today` ("YYYY-MM-DD"); no days when `today` is not a date.
Calendar calendarOf(const progress::History& history, const std::string& today);

} // namespace daily
