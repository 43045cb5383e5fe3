/*
 * Works in whole day numbers and turns them into text at the end. calendarOf first gathers the
 * days with a round and the days with a finished set from the history, then walks the weeks day by
 * day and marks each from those two, and last counts the run of finished days. History entries
 * whose day does not parse are skipped.
 */
#include "game/daily/Calendar.h"

#include "game/progress/Days.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace daily {

std::string dateOf(long day) {
    // The civil date of a day number (the proleptic Gregorian calendar), March-based years.
    const long shifted = day + 719468;
    // Rounds down for negative days too, so dayOfEra stays within 0 to 146096.
    const long era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const long dayOfEra = shifted - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March, which puts the leap day at the year's end. Day 0 has dayOfYear 306,
    // so monthIndex is 10, the month 10 - 9 = 1 and the date 1; January and February then add one
    // to the year, giving 1970-01-01.
    const long monthIndex = (5 * dayOfYear + 2) / 153;
    const long date = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const long month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char text[64];
    std::snprintf(text, sizeof text, "%04ld-%02ld-%02ld", year, month, date);
    return text;
}

Calendar calendarOf(const progress::History& history, const std::string& today) {
    Calendar calendar;
    const std::optional<long> now = progress::dayNumber(today);
    if (!now) return calendar;
    std::set<long> played;
    for (const progress::Round& round : history.rounds())
        if (auto day = progress::dayNumber(round.day)) played.insert(*day);
    std::map<long, int> scores; // the day's first finished set
    for (const progress::SetRound& set : history.sets())
        if (auto day = progress::dayNumber(set.day)) {
            // emplace keeps the score already there for a repeated day, while bestScore takes in
            // every set.
            scores.emplace(*day, set.total());
            calendar.bestScore = std::max(calendar.bestScore.value_or(0), set.total());
        }

    // Day 0 gives 0 - 3 = -3, the Monday 1969-12-29.
    const long monday = *now - (*now + 3) % 7; // 1970-01-01 was a Thursday
    const long first = monday - 7 * (Calendar::kWeeks - 1);
    for (long day = first; day < monday + 7; ++day) {
        CalendarDay shown;
        shown.date = dateOf(day);
        shown.dayOfMonth = std::stoi(shown.date.substr(8, 2));
        shown.today = day == *now;
        if (day > *now) shown.mark = DayMark::Later;
        else if (auto score = scores.find(day); score != scores.end()) {
            shown.mark = DayMark::Done;
            shown.score = score->second;
        } else if (played.count(day)) {
            shown.mark = DayMark::Played;
        }
        calendar.days.push_back(shown);
    }
    // Starts at yesterday while today has no set, so an unfinished today does not break the run.
    // It reads scores, not the days shown, so the count can pass five weeks.
    for (long day = scores.count(*now) ? *now : *now - 1; scores.count(day); --day) ++calendar.setsInARow;
    return calendar;
}

} // namespace daily
