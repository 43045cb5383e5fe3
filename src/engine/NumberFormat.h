// The game's text of numbers. Labels and log lines write a float with at most 7 significant digits ("36",
// "2.5", "71.99999", and "0.5" where the float holds 0.49999997); the trace and the dump write the shortest
// text that reads back as the same 32-bit float ("0.49999997"), so a replay sees every bit.
// One implementation for every build (the browser build's library has no float to_chars).
#pragma once

#include "engine/Math.h"

#include <nlohmann/json.hpp>
#include <string>

/// A float in a label or a log line: rounded to 7 significant digits, trailing zeros dropped, plain
/// unless very small or large (1e-07, 1.234568e+07); "NaN", "Infinity", "-Infinity".
std::string formatFloat(float value);
/// The shortest text that reads back as `value` (up to 9 digits), for the trace and the dump.
std::string shortestFloat(float value);
/// "(x, y)" and "(x, y, z)" with each component in the label form above, for log lines.
std::string formatVector(Vec2 value);
std::string formatVector(Vec3 value);
/// The decimal value a float was written as (0.3f -> 0.3), so that waits of 0.3 s land on the frame
/// whose time is 0.3 s rather than one later because of the float's binary rounding.
double exactSeconds(float value);
/// A float as a JSON number that prints in the shortest form (whole values without ".0").
nlohmann::ordered_json jsonNumber(float value);
/// A double as a JSON number, whole values without ".0".
nlohmann::ordered_json jsonNumber(double value);
/// [r, g, b, a] with each component a jsonNumber.
nlohmann::ordered_json jsonColor(const Vec4& color);
/// [x, y, z] with each component a jsonNumber.
nlohmann::ordered_json jsonVector(const Vec3& value);
