#include "game/common/ScreenEdge.h"

#include "engine/Engine.h"

#include <cmath>

void ScreenEdge::start() {
    if (!delta) return;
    // The screen's lower-left corner through the main camera; the right edge mirrors the left about x = 0.
    Vec3 corner = engine().screenToWorld({0.0f, 0.0f, 0.0f});
    left_ = corner.x;
    right_ = -corner.x;
    Vec3 position = object().position();
    deltaX_ = std::fabs(position.x - delta->position().x);

    position.x = side == Side::left ? corner.x : -corner.x;
    if (side == Side::center) {
        position.x = corner.x;
        position.y = corner.y;
    }
    if (side == Side::leftOffScene) position.x = left_ - deltaX_;
    if (side == Side::rightOffScene) position.x = right_ + deltaX_;
    object().setPosition(position);
}
