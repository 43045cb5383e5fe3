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

class C_PuzzleElement;
class SpriteView;

namespace Assets::scripts::Fifteen {

class FifteenBoard : public Component {
  public:
    /// Takes the arrow keys for the board (FifteenArrows.cpp).
    void awake() override;
    /// An arrow slides the tile beside the gap into it (Up moves the tile under the gap up), pressing
    /// that tile as a touch would; while the board takes moves every arrow is the board's, one with no
    /// tile to slide does nothing.
    ArrowAnswer answerArrow(KeyAction action) const;
    /// True when this call found every tile home and the game won.
    virtual bool f_Win() = 0;
    /// The slide of `m_temp` to `m_posOnStart` (world units); the caller starts it on this component.
    Routine GoTo(Vec3 m_posOnStart, C_PuzzleElement* m_temp);

    std::vector<SpriteView*> a_sr;      ///< the tiles, in the slicer's order
    SpriteView* m_empty = nullptr;      ///< the empty tile, the last of a_sr
    C_PuzzleElement* m_temp = nullptr;  ///< the touched tile, during one pick
    C_PuzzleElement* m_image = nullptr; ///< the empty tile's component
    std::vector<Vec3> m_toWin;          ///< home cells
    std::vector<Vec3> m_toStart;        ///< closed-up positions
    float m_radius = 0.0f;              ///< reach of the adjacency test, world units
    std::optional<PickHit> m_RaycastHit;

  protected:
    void Emty();
    /// The escape key, then a touch on a tile: a neighbour of the gap slides into it.
    void f_Click();
    bool f_Chrck() const;
    void f_Swap();
    /// Every tile on its home cell.
    bool f_AllHome() const;
    void MoveToCenter();

    virtual void f_Escape() = 0;
    /// Whether touches on tiles are read now.
    virtual bool readsMoves() const = 0;
    /// Just before an accepted move's selections.
    virtual void f_MoveAccepted() {}
    /// After a tile has arrived, with the result of the win test.
    virtual void f_MoveEnded(bool /*won*/) {}

  private:
    bool f_IsMoving(const C_PuzzleElement* tile) const;

    /// Tiles still sliding: a touch on one of them is ignored, or a second slide of the same tile would
    /// start and leave it off its cell for good.
    std::vector<const C_PuzzleElement*> m_moving;
};

} // namespace Assets::scripts::Fifteen
