// The arrow keys on a fifteen board: the tile on the far side of the gap from the arrow's way slides
// into it, as a touch on that tile would slide it.
#include "game/fifteen/FifteenBoard.h"

#include "engine/Engine.h"
#include "engine/drawing/SpriteView.h"

#include <cmath>

namespace fifteen {

namespace {
constexpr float kInLine = 0.01f; // world units off the arrow's line that still count as in line
} // namespace

void FifteenBoard::awake() {
    engine().keyFocus().addArrowHandler(this, [this](KeyAction action) { return answerArrow(action); });
}

ArrowAnswer FifteenBoard::answerArrow(KeyAction action) const {
    Vec2 way{0.0f};
    switch (action) {
    case KeyAction::Up: way = {0.0f, 1.0f}; break;
    case KeyAction::Down: way = {0.0f, -1.0f}; break;
    case KeyAction::Left: way = {-1.0f, 0.0f}; break;
    case KeyAction::Right: way = {1.0f, 0.0f}; break;
    default: return {};
    }
    if (!readsMoves() || !emptyTile || tiles.empty()) return {};
    const Vec3 gap = emptyTile->object().position();
    for (const SpriteView* tile : tiles) {
        if (!tile || tile == emptyTile) continue;
        const Vec3 at = tile->object().position();
        const float along = (gap.x - at.x) * way.x + (gap.y - at.y) * way.y;
        const float across = std::fabs((gap.x - at.x) * way.y - (gap.y - at.y) * way.x);
        if (along <= 0.0f || along >= reach || across > kInLine) continue;
        const auto* area = tile->object().getComponent<HitArea>();
        const Vec3 centre = area ? area->worldCenter() : at;
        const Vec3 screen = engine().worldToScreen({centre.x, centre.y, 0.0f});
        return {true, Vec2{screen.x, screen.y}};
    }
    return {true, std::nullopt}; // no tile that way: nothing moves and nothing sounds
}

} // namespace fifteen
