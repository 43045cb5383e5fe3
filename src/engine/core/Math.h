// Vector types and the two motion helpers the game uses everywhere: the move-towards step and the
// clamped linear blend. Units are whatever the caller moves (world units, scale, degrees).
#pragma once

#include <glm/glm.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
/// An rgba colour, stored exactly as given (unclamped); renderers clamp to 0-1 when they draw.
using Color = glm::vec4;

namespace math {

/// Moves `current` towards `target` by at most `maxDistance` along the straight line, landing exactly on
/// `target` when it is within reach (so loops may compare with the target exactly).
template <class V> V moveTowards(const V& current, const V& target, float maxDistance) {
    V delta = target - current;
    float distance = glm::length(delta);
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

/// a + (b - a) * t per component, with t clamped to [0, 1].
template <class V> V lerp(const V& a, const V& b, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return a + (b - a) * t;
}

inline float lerp(float a, float b, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return a + (b - a) * t;
}

/// An angle in degrees brought into [0, 360).
float wrapDegrees(float degrees);

} // namespace math
