#include "game/progress/Games.h"

namespace progress {

const std::array<GameInfo, 6>& games() {
    static const std::array<GameInfo, 6> table{{
        {Game::Fifteen, "15", "Fifteen", Measure::Seconds, "FifteenBest", "Solve a board for a first time", 4},
        {Game::Picture, "Picture", "Picture puzzle", Measure::Seconds, "PictureBest",
         "Put the picture together for a first time", 5},
        {Game::Pairs, "Para", "Pairs", Measure::Seconds, "PairsBest", "Clear a board for a first time", 0},
        {Game::Memories, "memories", "Memories", Measure::Step, "MemoriesBest",
         "Play a run of pictures for a first step", 1},
        {Game::Numbers, "Number", "Numbers", Measure::Step, "NumbersBest",
         "Play a run of numbers for a first step", 2},
        {Game::Circles, "circle", "Circles", Measure::Step, "CirclesBest",
         "Play a run of circles for a first step", 3},
    }};
    return table;
}

const GameInfo& info(Game game) { return games()[static_cast<std::size_t>(game)]; }

const GameInfo* byScene(std::string_view scene) {
    for (const GameInfo& each : games())
        if (scene == each.scene) return &each;
    return nullptr;
}

} // namespace progress
