// The touchable piece of the three memory games: a sprite view, a hit area, the tag "GameItem". The games
// pick a cell, compare its id or flags with their task, and drive its look (light, dark, a one-second
// flash, hidden to uncover the number under it, back to its default). The cell itself takes its id from
// its object's name when asked to, and in the numbers game's scene jumps to a free place when another cell
// lands on it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakHandle.h"
#include "engine/drawing/Image.h"

#include <memory>
#include <string>

class SpriteView;
class WorldText;

class MemoryCell final : public Component {
  public:
    /// Memories: the picture's index; numbers: the number shown; circles: read from the name, unused.
    int itemId = 0;
    WorldText* numberText = nullptr; ///< the number on a numbers cell
    SpritePtr lightSprite;           ///< the light sprite
    SpritePtr darkSprite;            ///< the dark sprite
    /// Take the id from the object's name (cells named 0, 1, 2 ...) and record the default sprite.
    bool idFromName = false;
    bool marked = false; ///< numbers: opened in this task; circles: lit in this task
    bool wrong = false;  ///< circles: the circle of a wrong touch
    bool mayJump = true; ///< may jump away from an overlapping cell; cleared for good on swapped cells
    /// The top of the range a jump lands in (world y). The numbers scene lowers it under the controls
    /// drawn over its field (Back, the title, the step chip), so no cell settles under them.
    float jumpTop = 5.0f;

    void start() override;
    void update() override;
    void onTriggerEnter(HitArea& other) override;

    MemoryCell* self() { return this; }
    int getItemId() const { return itemId; }
    /// Shows the light (true) or dark sprite, and the start sprite again one second later.
    void flash(bool isTrue);
    /// Shows or hides the sprite view; the number and the hit area stay.
    void showSprite(bool stance);
    void setText(const std::string& text);
    /// The light (true) or dark sprite, with no timer.
    void setLight(bool stance);
    /// Back to the sprite recorded at set-up (empty unless idFromName).
    void showDefault();
    void removeFromBoard();

    /// Ends with this cell: CellHandle watches it.
    const HandleLife& life() const { return life_; }

  private:
    Routine restoreLater();
    SpriteView* renderer();
    /// Moves to a random place of the field (the numbers game's scene only).
    void jump();
    /// Another live cell's hit area overlaps this cell's.
    bool overlapsCell() const;

    SpriteView* view_ = nullptr;
    SpritePtr startSprite_;
    SpritePtr defaultSprite_;
    /// Overlapped another cell at the last frame's check.
    bool wasOverlapping_ = false;
    HandleLife life_;
};
