// Puts its object on an edge of the screen, in the lower-left corner, or just outside an edge, once
// before the first frame. The off-screen sides keep the object's horizontal distance to `delta`.
#pragma once

#include "engine/core/Component.h"

class ScreenEdge final : public Component {
public:
    enum class Side { left = 0, right = 1, center = 2, leftOffScene = 3, rightOffScene = 4 };

    Side side = Side::left;
    SceneObject* delta = nullptr; ///< the reference object; without it nothing moves

    void start() override;

private:
    float deltaX_ = 0.0f;
    float left_ = 0.0f;
    float right_ = 0.0f;
};
