// The scene's cameras and hit areas, as registered by the engine: which camera is the main one, the
// mapping between screen points and the world, ray picks, and trigger contacts.
//
// A pick goes from the main camera through the pointer (with no camera: the design frame's view from
// z = -10) and finds the nearest enabled hit area of an active object within the distance given; while a
// modal object is up, only areas inside it.
#pragma once

#include "engine/drawing/Camera.h"
#include "engine/picking/HitArea.h"

#include <optional>
#include <utility>
#include <vector>

class Engine;

class Picking {
public:
    /// Takes note of a camera or a hit area (anything else is ignored).
    void add(Component& component);
    void forget(const Component* component);

    /// The first active, enabled camera tagged "MainCamera", else the first active, enabled camera.
    Camera* mainCamera() const;
    Vec3 screenToWorld(Vec3 screenPoint) const;
    Vec3 worldToScreen(Vec3 worldPoint) const;
    std::optional<PickHit> raycast(const Ray& ray, float maxDistance) const;
    std::optional<PickHit> pick(Vec2 screenPoint, float maxDistance) const;
    /// Every hit area taken note of, in the order they were made.
    const std::vector<HitArea*>& hitAreas() const { return hitAreas_; }

    /// The object that alone takes the pointer while active (Engine::setModal).
    void setModal(SceneObject* object) { modal_ = object; }
    SceneObject* modal() const { return modal_; }
    bool pointerReaches(const SceneObject& object) const;

    /// Calls onTriggerEnter on both objects' components for each pair of areas, one of them a trigger,
    /// that began to overlap since the last call.
    void runTriggerContacts(Engine& engine);

private:
    OrthoView mainView() const;

    std::vector<HitArea*> hitAreas_;
    std::vector<Camera*> cameras_;
    std::vector<std::pair<HitArea*, HitArea*>> contacts_;
    SceneObject* modal_ = nullptr;
};
