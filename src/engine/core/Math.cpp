#include "engine/core/Math.h"

#include <cmath>

namespace math {

float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped = 0.0f; // fmod of a tiny negative can round up to 360
    return wrapped;
}

} // namespace math
