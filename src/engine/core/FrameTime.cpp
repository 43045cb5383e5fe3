/*
 * Turns a float into the double named by its shortest decimal text; NaN and infinities pass
 * through unchanged.
 */
#include "engine/core/FrameTime.h"

#include "engine/core/NumberFormat.h"

#include <cmath>
#include <cstdlib>

double exactSeconds(float value) {
    if (!std::isfinite(value)) return value;
    return std::strtod(shortestFloat(value).c_str(), nullptr);
}
