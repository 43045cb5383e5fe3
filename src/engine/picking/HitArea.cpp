/*
 * Works out where a ray enters a box or sphere, whether two areas overlap, and what the dump says
 * of an area. Nothing is cached: each answer comes from the object's transform at the time of the
 * call. Rays are tested against the turned box itself, while overlap tests see a box only as its
 * axis-aligned bounds. Two spheres are compared by their centres and radii.
 */
#include "engine/picking/HitArea.h"

#include "engine/core/JsonNumbers.h"
#include "engine/core/SceneObject.h"
#include "engine/drawing/SpriteView.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

bool Bounds::overlaps(const Bounds& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
           min.z <= other.max.z && max.z >= other.min.z;
}

bool HitArea::overlaps(const HitArea& other) const { return worldBounds().overlaps(other.worldBounds()); }

void HitArea::describeAs(const char* kind, nlohmann::ordered_json& entry) const {
    const Bounds bounds = worldBounds();
    const Vec3 size = bounds.size();
    entry["hit"] = {{"kind", kind},
                    {"enabled", enabled()},
                    {"trigger", trigger},
                    {"bounds",
                     {jsonNumber(bounds.min.x), jsonNumber(bounds.min.y), jsonNumber(size.x), jsonNumber(size.y)}}};
}

// The pivot is a fraction of the size, so a 2 by 1 sprite with pivot (0, 0) puts the centre at (1,
// 0.5). Without a sprite the box keeps its values.
void BoxHitArea::fitToSprite() {
    if (auto* view = object().getComponent<SpriteView>(); view && view->sprite) {
        Vec2 size2 = view->sprite->worldSize();
        Vec2 pivot = view->sprite->pivot;
        center = {(0.5f - pivot.x) * size2.x, (0.5f - pivot.y) * size2.y, 0.0f};
        size = {size2.x, size2.y, 0.2f};
    }
}

std::optional<float> BoxHitArea::intersect(const Ray& ray) const {
    glm::mat4 world = object().worldMatrix();
    glm::mat3 rotation = object().worldRotation();
    Vec3 c = Vec3(world * Vec4(center, 1.0f));
    // Slab test: each axis of the box narrows tMin..tMax to the stretch where the ray lies between
    // that pair of faces. What is left after three axes lies inside the box.
    float tMin = -INFINITY, tMax = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 local(0.0f);
        local[axis] = size[axis] * 0.5f;
        // The half size goes through the full matrix to pick up the object's scale; its length
        // stays positive for a mirrored object.
        float extent = glm::length(Vec3(world * Vec4(local, 0.0f)));
        Vec3 u = rotation[axis];
        float offset = glm::dot(c - ray.origin, u);
        float along = glm::dot(ray.direction, u);
        if (std::fabs(along) < 1e-7f) {
            // The ray runs across this axis: it must pass strictly inside the slab.
            if (!(std::fabs(offset) < extent)) return std::nullopt;
            continue;
        }
        // With the centre 10 ahead, a half size of 1 and along 1, the ray is inside from 9 to 11.
        // Against the axis (along -1, offset -10) the two come out as 11 and 9, hence the swap.
        float t1 = (offset - extent) / along, t2 = (offset + extent) / along;
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        // Strictly greater, so a box of zero depth, where t1 equals t2, is still hit.
        if (tMin > tMax) return std::nullopt;
    }
    // A box wholly behind the origin is a miss; an origin inside the box gives distance 0.
    if (tMax < 0.0f) return std::nullopt;
    return std::max(tMin, 0.0f);
}

Bounds BoxHitArea::worldBounds() const {
    glm::mat4 world = object().worldMatrix();
    Bounds bounds{Vec3(INFINITY), Vec3(-INFINITY)};
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 local = center + Vec3((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                   (corner & 4) ? 0.5f : -0.5f) * size;
        Vec3 point = Vec3(world * Vec4(local, 1.0f));
        bounds.min = glm::min(bounds.min, point);
        bounds.max = glm::max(bounds.max, point);
    }
    return bounds;
}

void BoxHitArea::describe(nlohmann::ordered_json& entry) const { describeAs("box", entry); }

Vec3 SphereHitArea::worldSphereCenter() const { return Vec3(object().worldMatrix() * Vec4(center, 1.0f)); }

float SphereHitArea::worldRadius() const {
    Vec3 scale = glm::abs(object().lossyScale());
    return radius * std::max({scale.x, scale.y, scale.z});
}

std::optional<float> SphereHitArea::intersect(const Ray& ray) const {
    float r = worldRadius();
    if (!(r > 0.0f)) return std::nullopt;
    Vec3 toCenter = worldSphereCenter() - ray.origin;
    float along = glm::dot(toCenter, ray.direction);
    // Pythagoras, which holds only for a ray direction of length 1. A centre 10 along and 3 aside
    // gives 109 - 100 = 9; with radius 5, half the chord is 4 and the entry lies at 6.
    float missSquared = glm::dot(toCenter, toCenter) - along * along;
    if (missSquared >= r * r) return std::nullopt;
    float half = std::sqrt(r * r - missSquared);
    float t = along - half;
    if (along + half < 0.0f) return std::nullopt;
    return std::max(t, 0.0f);
}

Bounds SphereHitArea::worldBounds() const {
    Vec3 c = worldSphereCenter();
    float r = worldRadius();
    return {c - Vec3(r), c + Vec3(r)};
}

bool SphereHitArea::overlaps(const HitArea& other) const {
    if (auto* sphere = dynamic_cast<const SphereHitArea*>(&other)) {
        float reach = worldRadius() + sphere->worldRadius();
        Vec3 d = worldSphereCenter() - sphere->worldSphereCenter();
        return glm::dot(d, d) <= reach * reach;
    }
    Bounds box = other.worldBounds();
    Vec3 c = worldSphereCenter();
    // The point of the box nearest to the sphere's centre; a centre inside the box is its own
    // nearest point, so the distance is 0.
    Vec3 nearest = glm::clamp(c, box.min, box.max);
    Vec3 d = c - nearest;
    float r = worldRadius();
    return glm::dot(d, d) <= r * r;
}

void SphereHitArea::describe(nlohmann::ordered_json& entry) const { describeAs("sphere", entry); }
