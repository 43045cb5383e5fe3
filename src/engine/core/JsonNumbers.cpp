/*
 * Builds JSON values so that whole numbers print without a fraction, other finite numbers keep
 * theirs, and NaN or an infinity becomes null.
 */
#include "engine/core/JsonNumbers.h"

#include "engine/core/FrameTime.h"

#include <cmath>

nlohmann::ordered_json jsonNumber(double value) {
    // Below 9.0e15 a double still holds every whole number exactly, so the cast loses nothing: 3.0
    // becomes 3, and -0.0 becomes 0.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.0e15)
        return static_cast<long long>(value);
    if (!std::isfinite(value)) return nullptr; // JSON has no infinities
    return value;
}

nlohmann::ordered_json jsonNumber(float value) {
    if (!std::isfinite(value)) return nullptr;
    return jsonNumber(exactSeconds(value)); // the float's decimal text, as a double
}

nlohmann::ordered_json jsonColor(const Vec4& c) {
    return {jsonNumber(c.r), jsonNumber(c.g), jsonNumber(c.b), jsonNumber(c.a)};
}

nlohmann::ordered_json jsonVector(const Vec3& v) { return {jsonNumber(v.x), jsonNumber(v.y), jsonNumber(v.z)}; }
