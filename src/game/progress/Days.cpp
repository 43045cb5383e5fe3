/*
 * Turns dates into consecutive day numbers, so that distinct playing days can be counted in a set
 * and a run followed back by subtracting one. Unreadable dates in the history are left out; an
 * unreadable today still gives the total, with a run of 0.
 */
#include "game/progress/Days.h"

#include <cstdio>
#include <set>

namespace progress {

std::optional<long> dayNumber(const std::string& day) {
    int year = 0, month = 0, date = 0;
    if (day.size() != 10 || std::sscanf(day.c_str(), "%4d-%2d-%2d", &year, &month, &date) != 3) return std::nullopt;
    if (month < 1 || month > 12 || date < 1 || date > 31) return std::nullopt;
    // Days from the civil date (the proleptic Gregorian calendar), March-based years.
    const int y = year - (month <= 2 ? 1 : 0);
    // Subtracting 399 makes the division round down for negative years.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yearOfEra = y - era * 400;
    const long dayOfYear = (153L * (month + (month > 2 ? -3 : 9)) + 2) / 5 + date - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // The offset makes 1970-01-01 day 0: era 4 gives 584388 and dayOfEra is 135080, together
    // 719468.
    return era * 146097 + dayOfEra - 719468;
}

DaysPlayed daysPlayed(const History& history, const std::string& today) {
    std::set<long> days;
    for (const Round& round : history.rounds())
        if (auto number = dayNumber(round.day)) days.insert(*number);
    DaysPlayed played;
    played.inAll = static_cast<int>(days.size());
    const std::optional<long> now = dayNumber(today);
    if (!now) return played;
    long day = days.count(*now) ? *now : *now - 1; // a run is not broken until a whole day is missed
    while (days.count(day)) {
        ++played.inARow;
        --day;
    }
    return played;
}

} // namespace progress
