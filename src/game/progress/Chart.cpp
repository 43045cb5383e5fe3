#include "game/progress/Chart.h"

#include "engine/text/MessageCatalogue.h"

#include <algorithm>

namespace progress {

Chart chartOf(const History& history, const GameInfo& game) {
    Chart chart;
    for (const Round& round : history.lastOf(game.scene, Chart::kMostBars)) {
        chart.bars.push_back({round.result, 0.0f, !round.won});
        if (round.won) chart.top = std::max(chart.top, round.result);
    }
    for (Bar& bar : chart.bars) {
        const float share = chart.top > 0 ? static_cast<float>(bar.result) / static_cast<float>(chart.top) : 0.0f;
        bar.height = bar.lost ? Chart::kLowest : std::clamp(share, Chart::kLowest, 1.0f);
    }
    return chart;
}

std::string chartCaption(const GameInfo& game) {
    return game.measure == Measure::Seconds ? translatable("Lower is better") : translatable("Higher is better");
}

} // namespace progress
