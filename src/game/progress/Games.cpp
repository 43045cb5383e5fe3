#include "game/progress/Games.h"

namespace progress {

namespace {
Color hex(unsigned rgb) {
    return {static_cast<float>(rgb >> 16 & 0xFF) / 255.0f, static_cast<float>(rgb >> 8 & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}
} // namespace

const std::array<GameInfo, 6>& games() {
    static const std::array<GameInfo, 6> table{{
        {Game::Fifteen, "15", "Fifteen", Measure::Seconds, "FifteenBest", "Solve a board to see your times", 4,
         hex(0x2F80ED)},
        {Game::Picture, "Picture", "Picture puzzle", Measure::Seconds, "PictureBest",
         "Solve the picture to see times", 5, hex(0x8E6CEF)},
        {Game::Pairs, "Para", "Pairs", Measure::Seconds, "PairsBest", "Clear a board to see your times", 0,
         hex(0xF0506E)},
        {Game::Memories, "memories", "Memories", Measure::Step, "MemoriesBest",
         "Play a run to see your steps", 1, hex(0xFF8A3D)},
        {Game::Numbers, "Number", "Numbers", Measure::Step, "NumbersBest",
         "Play a run to see your steps", 2, hex(0xFFC93C)},
        {Game::Circles, "circle", "Circles", Measure::Step, "CirclesBest",
         "Play a run to see your steps", 3, hex(0x5CCB5F)},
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
