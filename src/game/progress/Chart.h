// A game's chart on the progress screen: its last 30 results as bars, the tallest result a full bar.
// For a time lower is better, so a faster round stands lower; for a step a further run stands higher.
// A pairs round lost to the clock has no time: it shows as a short grey stub.
#pragma once

#include "game/progress/Games.h"
#include "game/progress/History.h"

#include <cstddef>
#include <string>
#include <vector>

namespace progress {

struct Bar {
    int result = 0;
    float height = 0; ///< 0..1 of the chart's height; never under kLowest, so every round shows
    bool lost = false;
};

struct Chart {
    static constexpr std::size_t kMostBars = 30;
    static constexpr float kLowest = 0.06f;
    std::vector<Bar> bars; ///< oldest first; the last is the latest round
    int top = 0;           ///< the result a full bar stands for
};

Chart chartOf(const History& history, const GameInfo& game);

/// What the chart's scale means, for the card: "lower is better" for times, "higher is better" for steps.
std::string chartCaption(const GameInfo& game);

} // namespace progress
