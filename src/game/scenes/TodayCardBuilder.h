// The card over a game of today's set (daily::TodayCard): a white card in the middle of the screen over
// a shade, the game's name on a band in the game's colour, its points large, the rule in small print and
// "NEXT". The last card shows each game's points and the day's score of 300. While it shows it alone
// takes presses; the back key still leaves as the game's own back does.
//
// Automation: the card is `UI/Today`, its button `UI/Today/Next`.
#pragma once

#include "game/daily/DailySet.h"
#include "game/daily/TodayCard.h"

#include <functional>

class Engine;

void buildTodayCard(Engine& engine, const daily::TodayCard& card, std::function<void()> next);
