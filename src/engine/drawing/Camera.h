// An orthographic camera looking along +z from its object's position. Its view is `orthographicSize`
// world units above and below its centre and orthographicSize * aspect to each side, mapped onto the
// 800 x 1280 design frame (screen points, origin bottom-left).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/DesignFrame.h"
#include "engine/core/Math.h"

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f}; ///< unit length
};

/// What a camera sees: its centre and the world units from there to the frame's edges. By default the
/// design frame seen from z = -10, as a scene without a camera is.
struct OrthoView {
    Vec3 centre{0.0f, 0.0f, -10.0f};
    float halfWidth = design::kHalfWidthUnits;
    float halfHeight = design::kHalfHeightUnits;

    Vec3 screenToWorld(Vec3 screenPoint) const;
    Vec3 worldToScreen(Vec3 worldPoint) const;
};

class Camera final : public Component {
public:
    float orthographicSize = design::kHalfHeightUnits;
    float aspect = design::kAspect; ///< width / height of the view

    OrthoView view() const;

    /// The world point of a screen point; the screen z is the distance in front of the camera.
    Vec3 screenToWorld(Vec3 screenPoint) const;
    Vec3 worldToScreen(Vec3 worldPoint) const;
    /// The ray from the camera through a screen point.
    Ray screenPointToRay(Vec2 screenPoint) const;
    /// The camera's pixel rectangle in the design frame (x, y, width, height).
    Vec4 pixelRect() const;

    void hashLook(ChangeHash& hash) const override;
};
