/*
 * Plays the picture puzzle once per scene visit: start cuts and deals the board, update reads
 * input until the win, and the slide routine of the base class calls checkWin as each tile
 * arrives. Nothing here turns input back on after a win.
 */
#include "game/fifteen/PictureGame.h"

#include "engine/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/drawing/SpriteView.h"
#include "game/fifteen/BoardLayout.h"
#include "game/progress/Progress.h"
#include "game/progress/RecordBadge.h"

#include <cmath>

namespace fifteen {

int PictureGame::columns = 4;
int PictureGame::rows = 4;
int PictureGame::cells = 0;

void PictureGame::start() {
    cells = columns * rows;
    tiles.assign(cells, nullptr);
    homeCells.assign(cells, Vec3(0.0f));
    closedUpPositions.assign(cells, Vec3(0.0f));
    BoardLayout::slice(engine(), picture, columns, rows, tiles, homeCells, closedUpPositions, true);
    takeEmptyTile();
    // Needs takeEmptyTile first, which sets emptyTile.
    emptyTile->color = Color(0.0f, 0.0f, 0.0f, 255.0f);
    dealtAt_ = engine().time();
}

void PictureGame::update() {
    if (acceptsInput) readInput();
}

void PictureGame::onEscape() {
    engine().loadScene("Main");
}

void PictureGame::onMoveEnded(bool won) {
    engine().log(won ? "True" : "False");
}

// The time runs from the deal and is rounded down to whole seconds, after adding a tolerance so
// that a time just short of a full second still counts as that second.
bool PictureGame::checkWin() {
    if (!allHome()) return false;
    emptyTile->color = Color(255.0f);
    acceptsInput = false;
    // Follows the allHome test, which compares the tiles with their gapped cells.
    closeUp();
    // Timed for the records only: the game itself shows no clock.
    const int seconds = static_cast<int>(std::floor(engine().time() - dealtAt_ + frame_time::kTolerance));
    if (recordBadge) recordBadge->roundBegins(progress::Game::Picture);
    progress::roundFinished(engine(), progress::Game::Picture, seconds);
    if (recordBadge) recordBadge->roundEnded();
    return true;
}

} // namespace fifteen
