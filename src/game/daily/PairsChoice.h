// The pairs game in today's set plays the day's board and speed: they are chosen on its settings panel
// as the player would choose them, and the board-size slider and the speed controls then stay as they
// are (START and Back work as ever).
#pragma once

#include <string>

class Engine;

namespace daily {

/// Chooses the board `size` ("4x3") and `speed` on the pairs scene's settings panel and holds them.
void choosePairsBoard(Engine& engine, const std::string& size, float speed);

} // namespace daily
