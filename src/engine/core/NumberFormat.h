// The game's text of numbers: a float is written as the shortest text that reads back as the same
// 32-bit float ("0.6", "71.99999", "36"), in labels, log lines, the trace and the dump alike.
// One implementation for every build (the browser build's library has no float to_chars).
#pragma once

#include "engine/core/Math.h"

#include <string>

std::string formatFloat(float value);
/// "(x, y)" and "(x, y, z)" with each component in the float form above.
std::string formatVector(Vec2 value);
std::string formatVector(Vec3 value);
