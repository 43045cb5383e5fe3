#include "game/common/c_border.h"

#include "engine/Engine.h"

#include <cmath>

void c_border::start() {
    if (!delta) return;
    // The screen's lower-left corner through the main camera; the right edge mirrors the left about x = 0.
    Vec3 corner = engine().screenToWorld({0.0f, 0.0f, 0.0f});
    m_left = corner.x;
    m_right = -corner.x;
    Vec3 position = object().position();
    deltaX = std::fabs(position.x - delta->position().x);

    position.x = me_side == borderSide::left ? corner.x : -corner.x;
    if (me_side == borderSide::center) {
        position.x = corner.x;
        position.y = corner.y;
    }
    if (me_side == borderSide::leftOffScene) position.x = m_left - deltaX;
    if (me_side == borderSide::rightOffScene) position.x = m_right + deltaX;
    object().setPosition(position);
}
