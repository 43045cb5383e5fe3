// Board play shared by both fifteen games: taking the empty tile, touches on tiles, the adjacency test,
// the slide of a tile into the gap and the win comparison. The games add what differs (sounds, the
// timer, what a win does).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/focus/KeyFocus.h"
#include "engine/picking/HitArea.h"

#include <optional>
#include <vector>

class PuzzleTile;
class SpriteView;

namespace fifteen {

class FifteenBoard : public Component {
  public:
    /// Takes the arrow keys for the board (FifteenArrows.cpp).
    void awake() override;
    /// An arrow slides the tile beside the gap into it (Up moves the tile under the gap up), pressing
    /// that tile as a touch would; while the board takes moves every arrow is the board's, one with no
    /// tile to slide does nothing.
    ArrowAnswer answerArrow(KeyAction action) const;
    /// True when this call found every tile home and the game won.
    virtual bool checkWin() = 0;
    /// The slide of `touched` to `destination` (world units); the caller starts it on this component.
    Routine slideTile(Vec3 destination, PuzzleTile* touched);

    std::vector<SpriteView*> tiles;      ///< the tiles, in the slicer's order
    SpriteView* emptyTile = nullptr;     ///< the empty tile, the last of tiles
    PuzzleTile* touched = nullptr;       ///< the touched tile, during one pick
    PuzzleTile* emptyPiece = nullptr;    ///< the empty tile's component
    std::vector<Vec3> homeCells;         ///< home cells
    std::vector<Vec3> closedUpPositions; ///< closed-up positions
    float reach = 0.0f;                  ///< reach of the adjacency test, world units
    std::optional<PickHit> lastHit;

  protected:
    void takeEmptyTile();
    /// The escape key, then a touch on a tile: a neighbour of the gap slides into it.
    void readInput();
    bool nextToGap() const;
    void slideIntoGap();
    /// Every tile on its home cell.
    bool allHome() const;
    void closeUp();

    virtual void onEscape() = 0;
    /// Whether touches on tiles are read now.
    virtual bool readsMoves() const = 0;
    /// Just before an accepted move's selections.
    virtual void onMoveAccepted() {}
    /// After a tile has arrived, with the result of the win test.
    virtual void onMoveEnded(bool /*won*/) {}

  private:
    bool isMoving(const PuzzleTile* tile) const;

    /// Tiles still sliding: a touch on one of them is ignored, or a second slide of the same tile would
    /// start and leave it off its cell for good.
    std::vector<const PuzzleTile*> moving_;
};

} // namespace fifteen
