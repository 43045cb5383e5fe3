/*
 * Turns floats, vectors and colours into text for logs and into JSON numbers. The vector texts and
 * the float-to-JSON path go through formatFloat, so both show a float by the same decimal digits.
 */
#include "engine/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

std::string formatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // Without a precision, to_chars picks the shortest digits that read back as the same float. It
    // writes no terminating zero, so the string is cut at result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

namespace {
// Appending piece by piece (rather than "(" + a + ...) also keeps g++ 12 from a false -Wrestrict alarm.
std::string joinComponents(const float* components, int count) {
    std::string text(1, '(');
    for (int i = 0; i < count; ++i) {
        if (i > 0) text.append(", ");
        text.append(formatFloat(components[i]));
    }
    text.push_back(')');
    return text;
}
} // namespace

std::string formatVector(Vec2 value) {
    const float components[] = {value.x, value.y};
    return joinComponents(components, 2);
}

std::string formatVector(Vec3 value) {
    const float components[] = {value.x, value.y, value.z};
    return joinComponents(components, 3);
}

double exactSeconds(float value) {
    if (!std::isfinite(value)) return value;
    // Going through text drops the float's binary tail: 0.3f prints as "0.3" and parses to the
    // double 0.3, where a plain widening gives about 0.3000000119.
    return std::strtod(formatFloat(value).c_str(), nullptr);
}

nlohmann::ordered_json jsonNumber(double value) {
    // Below 9.0e15 a whole double is exact and fits a long long, so 12.0 becomes the integer 12.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.0e15)
        return static_cast<long long>(value);
    if (!std::isfinite(value)) return nullptr; // JSON has no infinities
    return value;
}

nlohmann::ordered_json jsonNumber(float value) {
    if (!std::isfinite(value)) return nullptr;
    return jsonNumber(exactSeconds(value));
}

nlohmann::ordered_json jsonColor(const Vec4& c) {
    return {jsonNumber(c.r), jsonNumber(c.g), jsonNumber(c.b), jsonNumber(c.a)};
}

nlohmann::ordered_json jsonVector(const Vec3& v) { return {jsonNumber(v.x), jsonNumber(v.y), jsonNumber(v.z)}; }
