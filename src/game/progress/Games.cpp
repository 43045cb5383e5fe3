/*
 * Holds one fixed table of the games and two ways into it: by enum value and by scene name. Both
 * lookups hand out entries of the same static table, so their references and pointers stay valid
 * while the program runs.
 */
#include "game/progress/Games.h"

#include "game/common/Palette.h"

namespace progress {

const std::array<GameInfo, 6>& games() {
    static const std::array<GameInfo, 6> table{{
        {Game::Fifteen, "15", "Fifteen", Measure::Seconds, "FifteenBest", "Solve a board to see your times", 4,
         palette::kOcean},
        {Game::Picture, "Picture", "Picture puzzle", Measure::Seconds, "PictureBest",
         "Solve the picture to see times", 5, palette::kGrape},
        {Game::Pairs, "Para", "Pairs", Measure::Seconds, "PairsBest", "Clear a board to see your times", 0,
         palette::kBerry},
        {Game::Memories, "memories", "Memories", Measure::Step, "MemoriesBest",
         "Play a run to see your steps", 1, palette::kTangerine},
        {Game::Numbers, "Number", "Numbers", Measure::Step, "NumbersBest",
         "Play a run to see your steps", 2, palette::kSun},
        {Game::Circles, "circle", "Circles", Measure::Step, "CirclesBest",
         "Play a run to see your steps", 3, palette::kLeaf},
    }};
    return table;
}

// Uses the enum value as the index, so the rows must stand in the order of `Game`: Pairs is 2 and
// finds the third row.
const GameInfo& info(Game game) { return games()[static_cast<std::size_t>(game)]; }

const GameInfo* byScene(std::string_view scene) {
    for (const GameInfo& each : games())
        if (scene == each.scene) return &each;
    return nullptr;
}

} // namespace progress
