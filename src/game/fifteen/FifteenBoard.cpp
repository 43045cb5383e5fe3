/*
 * Turns a touch into a move and a finished move into a win test. readInput picks a tile, nextToGap
 * checks it, and slideIntoGap swaps it with the empty tile and starts the slide routine. When that
 * routine ends it calls the game's checkWin and passes the result to onMoveEnded. takeEmptyTile
 * must run first, on a filled board.
 */
#include "game/fifteen/FifteenBoard.h"

#include "engine/Engine.h"
#include "engine/drawing/SpriteView.h"
#include "game/fifteen/PuzzleTile.h"

#include <algorithm>
#include <cmath>

namespace fifteen {

namespace {
constexpr float kPickDistance = 500.0f;
constexpr float kReachMargin = 0.11f; // world units beyond one tile
constexpr float kArrival = 0.1f;      // world units: closer than this, the tile is set on its cell
constexpr float kSlideRate = 10.0f;   // share of the remaining way a second
constexpr float kSameCell = 1e-10f;   // squared world units
} // namespace

// The reach comes from the laid-out size: a 1 x 1 tile gives 1.11, enough for a neighbour 1 away
// but not for a tile 2 away. The new tag keeps readInput from taking the empty tile as a touched
// one.
void FifteenBoard::takeEmptyTile() {
    emptyTile = tiles.back();
    SceneObject& tile = emptyTile->object();
    Vec3 size = tile.getComponent<BoxHitArea>()->worldBounds().size();
    reach = std::max(size.x, size.y) + kReachMargin;
    tile.tag = "Empty";
    emptyPiece = tile.getComponent<PuzzleTile>();
}

void FifteenBoard::readInput() {
    const InputFrame& input = engine().input();
    if (input.backDown) onEscape();
    if (!input.pointerDown) return;
    lastHit = engine().pick(input.pointer, kPickDistance);
    if (!lastHit || lastHit->object().tag != "Image_Puzzle") return;
    touched = lastHit->object().getComponent<PuzzleTile>();
    if (touched && emptyPiece && !isMoving(touched) && nextToGap()) {
        onMoveAccepted();
        touched->select();
        emptyPiece->select();
        slideIntoGap();
        emptyPiece->unselect();
    }
    touched = nullptr;
}

// Exactly one coordinate must be equal, which rules out diagonal neighbours. Exact comparison
// works because a slide ends by setting the tile on its destination.
bool FifteenBoard::nextToGap() const {
    Vec3 e = emptyTile->object().position();
    Vec3 t = touched->object().position();
    if (!(std::fabs(e.x - t.x) < reach && std::fabs(e.y - t.y) < reach)) return false;
    return (e.x == t.x && e.y != t.y) || (e.y == t.y && e.x != t.x);
}

// The empty tile jumps to the touched tile's cell at once, so its old position must be read first.
void FifteenBoard::slideIntoGap() {
    Vec3 gap = emptyTile->object().position();
    emptyTile->object().setPosition(touched->object().position());
    moving_.push_back(touched);
    startRoutine(slideTile(gap, touched));
}

// Each frame covers a share of the remaining way, so the tile slows down and needs the final snap.
// At 0.02 s a frame the share is 0.2: a way of 1 shrinks to 0.8, then 0.64, and is under 0.1 after
// 11 frames.
Routine FifteenBoard::slideTile(Vec3 destination, PuzzleTile* touched) {
    SceneObject& tile = touched->object();
    while (glm::distance(destination, tile.position()) > kArrival) {
        tile.setPosition(math::lerp(tile.position(), destination, kSlideRate * deltaTime()));
        co_await nextFrame();
    }
    tile.setPosition(destination);
    moving_.erase(std::remove(moving_.begin(), moving_.end(), touched), moving_.end());
    touched->unselect();
    onMoveEnded(checkWin());
}

bool FifteenBoard::isMoving(const PuzzleTile* tile) const {
    return std::find(moving_.begin(), moving_.end(), tile) != moving_.end();
}

// A tile still sliding fails this test, so the win waits for the last slide to arrive.
bool FifteenBoard::allHome() const {
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        Vec3 away = tiles[k]->object().position() - homeCells[k];
        if (!(glm::dot(away, away) < kSameCell)) return false;
    }
    return true;
}

// Moves each tile by at most 1 world unit; one with a longer way stops short of its closed-up
// position.
void FifteenBoard::closeUp() {
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        SceneObject& tile = tiles[k]->object();
        tile.setPosition(math::moveTowards(tile.position(), closedUpPositions[k], 1.0f));
    }
}

} // namespace fifteen
