// The game's text of numbers: a float is written as the shortest text that reads back as the same
// 32-bit float ("0.6", "71.99999", "36"), in labels, log lines, the trace and the dump alike.
// One implementation for every build (the browser build's library has no float to_chars).
#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>
#include <string>

std::string formatFloat(float value);
/// "(x, y)" and "(x, y, z)" with each component in the float form above.
std::string formatVector(Vec2 value);
std::string formatVector(Vec3 value);
/// The decimal value a float was written as (0.3f -> 0.3), so that waits of 0.3 s land on the frame
/// whose time is 0.3 s rather than one later because of the float's binary rounding.
double exactSeconds(float value);
/// A float as a JSON number that prints in the float form above (whole values without ".0").
nlohmann::ordered_json jsonNumber(float value);
/// A double as a JSON number, whole values without ".0".
nlohmann::ordered_json jsonNumber(double value);
/// [r, g, b, a] with each component a jsonNumber.
nlohmann::ordered_json jsonColor(const Vec4& color);
/// [x, y, z] with each component a jsonNumber.
nlohmann::ordered_json jsonVector(const Vec3& value);
