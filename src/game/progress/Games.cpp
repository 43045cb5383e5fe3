/*
 * Holds the one table of games and finds its rows by enum value or by scene name. Other progress
 * code takes a game's measure and scene name from here.
 */
#include "game/progress/Games.h"

#include "engine/text/MessageCatalogue.h"
#include "game/common/Palette.h"

namespace progress {

// The rows must stand in the order of the Game enum, because info uses the enum value as index.
// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid.
const std::array<GameInfo, 6>& games() {
    static const std::array<GameInfo, 6> table{{
        {Game::Fifteen, "15", translatable("Fifteen"), Measure::Seconds, "FifteenBest", translatable("Solve a board to see your times"), 4,
         palette::kOcean},
        {Game::Picture, "Picture", translatable("Picture puzzle"), Measure::Seconds, "PictureBest",
         translatable("Solve the picture to see times"), 5, palette::kGrape},
        {Game::Pairs, "Para", translatable("Pairs"), Measure::Seconds, "PairsBest", translatable("Clear a board to see your times"), 0,
         palette::kBerry},
        {Game::Memories, "memories", translatable("Memories"), Measure::Step, "MemoriesBest",
         translatable("Play a run to see your steps"), 1, palette::kTangerine},
        {Game::Numbers, "Number", translatable("Numbers"), Measure::Step, "NumbersBest",
         translatable("Play a run to see your steps"), 2, palette::kSun},
        {Game::Circles, "circle", translatable("Circles"), Measure::Step, "CirclesBest",
         translatable("Play a run to see your steps"), 3, palette::kLeaf},
    }};
    return table;
}

const GameInfo& info(Game game) { return games()[static_cast<std::size_t>(game)]; }

// Compares the text itself, with case: "Para" finds pairs, "para" gives nullptr. History decoding
// refuses a round whose name is not found here.
const GameInfo* byScene(std::string_view scene) {
    for (const GameInfo& each : games())
        if (scene == each.scene) return &each;
    return nullptr;
}

} // namespace progress
