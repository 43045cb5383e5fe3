// Hit areas: boxes and spheres that ray picks find and that report trigger contacts. Each is placed
// by its object's world transform (position, rotation, scale). An area flattened across the ray
// (a zero width or height, a zero radius) is never hit; an area of zero depth is hit on its face.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/drawing/Camera.h"

#include <optional>

/// An axis-aligned box in world units.
struct Bounds {
    Vec3 min{0.0f};
    Vec3 max{0.0f};
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    bool overlaps(const Bounds& other) const;
};

class HitArea : public Component {
public:
    /// A trigger reports contacts; picks find it all the same.
    bool trigger = false;
    /// Whether keys can focus it: false for an area that only keeps touches from what lies under it
    /// (a tray's cover during a show, a window's shade).
    bool focusable = true;

    /// Distance along the ray to where it enters the area, if it does.
    virtual std::optional<float> intersect(const Ray& ray) const = 0;
    virtual Bounds worldBounds() const = 0;
    virtual bool overlaps(const HitArea& other) const;
    Vec3 worldCenter() const { return worldBounds().center(); }

protected:
    /// The dump's `hit` entry: kind, enabled, trigger and the world bounds [x, y, w, h] (x, y the
    /// lower-left corner, y up, world units).
    void describeAs(const char* kind, nlohmann::ordered_json& entry) const;
};

class BoxHitArea final : public HitArea {
public:
    Vec3 center{0.0f}; ///< local units
    Vec3 size{1.0f};   ///< local units

    /// Sets the box to its object's sprite bounds (depth 0.2), as a box added to a sprite gets.
    void fitToSprite();
    std::optional<float> intersect(const Ray& ray) const override;
    Bounds worldBounds() const override;
    void describe(nlohmann::ordered_json& entry) const override;
};

class SphereHitArea final : public HitArea {
public:
    Vec3 center{0.0f};
    float radius = 0.5f; ///< local units, scaled by the largest of the object's scales

    std::optional<float> intersect(const Ray& ray) const override;
    Bounds worldBounds() const override;
    bool overlaps(const HitArea& other) const override;
    Vec3 worldSphereCenter() const;
    float worldRadius() const;
    void describe(nlohmann::ordered_json& entry) const override;
};

struct PickHit {
    HitArea* area = nullptr;
    float distance = 0.0f;
    SceneObject& object() const { return area->object(); }
};
