/*
 * Derives the state of a set from the history each time instead of storing it. progressOf fills
 * the points per game, nextGame and total read them, and setRoundOf turns them into the record
 * that the history keeps.
 */
#include "game/daily/SetProgress.h"

#include "game/daily/DayScore.h"

namespace daily {

// Looks for the first gap, not the number played: with points 40, none, 70 it returns 1.
std::size_t SetProgress::nextGame() const {
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!points[i]) return i;
    return points.size();
}

int SetProgress::total() const {
    int sum = 0;
    for (const std::optional<int>& each : points) sum += each.value_or(0);
    return sum;
}

SetProgress progressOf(const progress::History& history, const DailySet& set) {
    SetProgress found;
    for (const progress::Round& round : history.rounds()) {
        // A round counts when it was played as part of the set, was not left and carries the set's
        // date; free play of the same game that day gives no points here.
        if (!round.today || round.left || round.day != set.day) continue;
        // A slot that has points is not written again, so replaying a game cannot better its
        // score.
        for (std::size_t i = 0; i < set.games.size(); ++i)
            if (!found.points[i] && round.game == progress::info(set.games[i]).scene)
                found.points[i] = pointsOf(set.games[i], round);
    }
    for (const progress::SetRound& done : history.sets())
        if (done.day == set.day) found.finished = true;
    return found;
}

progress::SetRound setRoundOf(const DailySet& set, const SetProgress& progress) {
    progress::SetRound round;
    round.day = set.day;
    for (std::size_t i = 0; i < set.games.size(); ++i) {
        round.games.push_back(progress::info(set.games[i]).scene);
        // Games and points are pushed in step, so index i means the same game in both lists; a
        // game without points enters as 0.
        round.points.push_back(progress.points[i].value_or(0));
    }
    return round;
}

} // namespace daily
