/*
 * Maps points between the design frame and the world by way of an OrthoView, which Camera builds
 * afresh on each call, so moving the object or changing its size takes effect at once.
 */
#include "engine/drawing/Camera.h"

#include "engine/core/DesignFrame.h"
#include "engine/core/SceneObject.h"

Vec3 OrthoView::screenToWorld(Vec3 screenPoint) const {
    // Screen x runs from -1 to 1 across the frame: 400 of 800 gives 0, the centre, and 800 gives
    // centre.x + halfWidth.
    return {centre.x + (screenPoint.x / design::kWidth * 2.0f - 1.0f) * halfWidth,
            centre.y + (screenPoint.y / design::kHeight * 2.0f - 1.0f) * halfHeight, centre.z + screenPoint.z};
}

Vec3 OrthoView::worldToScreen(Vec3 worldPoint) const {
    // A view with no extent maps to 0 instead of dividing by zero.
    float x = halfWidth != 0.0f ? ((worldPoint.x - centre.x) / halfWidth + 1.0f) * 0.5f * design::kWidth : 0.0f;
    float y = halfHeight != 0.0f ? ((worldPoint.y - centre.y) / halfHeight + 1.0f) * 0.5f * design::kHeight : 0.0f;
    return {x, y, worldPoint.z - centre.z};
}

OrthoView Camera::view() const { return {object().position(), orthographicSize * aspect, orthographicSize}; }

Vec3 Camera::screenToWorld(Vec3 screenPoint) const { return view().screenToWorld(screenPoint); }

Vec3 Camera::worldToScreen(Vec3 worldPoint) const { return view().worldToScreen(worldPoint); }

Ray Camera::screenPointToRay(Vec2 screenPoint) const {
    Vec3 origin = screenToWorld({screenPoint.x, screenPoint.y, 0.0f});
    return Ray{origin, {0.0f, 0.0f, 1.0f}};
}

Vec4 Camera::pixelRect() const { return {0.0f, 0.0f, design::kWidth, design::kHeight}; }
