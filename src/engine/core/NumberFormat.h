// The game's text of numbers. Labels and log lines write a float with at most 7 significant digits ("36",
// "2.5", "71.99999", and "0.5" where the float holds 0.49999997); the trace and the dump write the shortest
// text that reads back as the same 32-bit float ("0.49999997"), so a replay sees every bit (JsonNumbers.h).
// One implementation for every build (the browser build's library has no float to_chars).
#pragma once

#include "engine/core/Math.h"

#include <string>

/// A float in a label or a log line: rounded to 7 significant digits, trailing zeros dropped, plain
/// unless very small or large (1e-07, 1.234568e+07); "NaN", "Infinity", "-Infinity".
std::string formatFloat(float value);
/// The shortest text that reads back as `value` (up to 9 digits), for the trace and the dump.
std::string shortestFloat(float value);
/// "(x, y)" and "(x, y, z)" with each component in the label form above, for log lines.
std::string formatVector(Vec2 value);
std::string formatVector(Vec3 value);
