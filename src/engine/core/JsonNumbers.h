// Numbers in the trace's and the dump's own fields: JSON numbers that print as NumberFormat.h's
// shortestFloat does: the shortest text that reads back as the same 32-bit float, whole values without ".0".
#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json jsonNumber(float value);
nlohmann::ordered_json jsonNumber(double value);
/// [r, g, b, a] with each component a jsonNumber.
nlohmann::ordered_json jsonColor(const Vec4& color);
/// [x, y, z] with each component a jsonNumber.
nlohmann::ordered_json jsonVector(const Vec3& value);
