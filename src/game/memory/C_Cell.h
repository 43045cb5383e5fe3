// The touchable piece of the three memory games: a sprite view, a hit area, the tag "GameItem". The games
// pick a cell, compare its id or flags with their task, and drive its look (light, dark, a one-second
// flash, hidden to uncover the number under it, back to its default). The cell itself takes its id from
// its object's name when asked to, and in the numbers game's scene jumps to a free place when another cell
// lands on it.
#pragma once

#include "engine/core/Component.h"
#include "engine/drawing/Image.h"
#include "game/common/WeakHandle.h"

#include <memory>
#include <string>

class SpriteView;
class WorldText;

class C_Cell final : public Component {
  public:
    /// Memories: the picture's index; numbers: the number shown; circles: read from the name, unused.
    int m_IDl = 0;
    WorldText* m_Count = nullptr; ///< the number on a numbers cell
    SpritePtr Circle_True;        ///< the light sprite
    SpritePtr Circle_False;       ///< the dark sprite
    /// Take the id from the object's name (cells named 0, 1, 2 ...) and record the default sprite.
    bool AutoID = false;
    bool IsActive = false;    ///< numbers: opened in this task; circles: lit in this task
    bool wrong = false;       ///< circles: the circle of a wrong touch
    bool m_canReplace = true; ///< may jump away from an overlapping cell; cleared for good on swapped cells
    /// The top of the range a jump lands in (world y). The numbers scene lowers it under the controls
    /// drawn over its field (Back, the title, the step chip), so no cell settles under them.
    float m_JumpTop = 5.0f;

    void start() override;
    void update() override;
    void onTriggerEnter(HitArea& other) override;

    C_Cell* f_Getitem() { return this; }
    int f_getID() const { return m_IDl; }
    /// Shows the light (true) or dark sprite, and the start sprite again one second later.
    void f_SetActive(bool isTrue);
    /// Shows or hides the sprite view; the number and the hit area stay.
    void f_SpriterendererSwitch(bool stance);
    void f_SetText(const std::string& text);
    /// The light (true) or dark sprite, with no timer.
    void SetLaghtDarkCell(bool stance);
    /// Back to the sprite recorded at set-up (empty unless AutoID).
    void f_SetDefault();
    void f_Destroy();

    /// Ends with this cell: CellHandle watches it.
    const HandleLife& life() const { return m_Life; }

  private:
    Routine c_Press();
    SpriteView* renderer();
    /// Moves to a random place of the field (the numbers game's scene only).
    void f_Jump();
    /// Another live cell's hit area overlaps this cell's.
    bool f_OverlapsCell() const;

    SpriteView* msr_Renderer = nullptr;
    SpritePtr m_StartColor;
    SpritePtr m_DefaultColor;
    /// Overlapped another cell at the last frame's check.
    bool m_WasOverlapping = false;
    HandleLife m_Life;
};
