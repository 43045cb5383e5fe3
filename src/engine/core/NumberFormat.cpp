#include "engine/core/NumberFormat.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kTextDigits = 7; // significant digits of a number in a label or a log line

/// A decimal number: `digits` (no leading or trailing zeros) times ten to the power `exponent`, where
/// the exponent is that of the first digit (1.25 is "125", 0).
struct Decimal {
    std::string digits;
    int exponent = 0;
};

/// Whether digits x 10^(exponent - digits + 1) reads back as `value`. Written without a decimal point,
/// so the C library's locale cannot change how it reads.
bool readsBackAs(const std::string& digits, int exponent, float value) {
    char text[48];
    std::snprintf(text, sizeof text, "%se%d", digits.c_str(), exponent - static_cast<int>(digits.size()) + 1);
    return std::strtof(text, nullptr) == value;
}

Decimal withoutTrailingZeros(Decimal decimal) {
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    return decimal;
}

/// The decimal of `count` significant digits nearest to `value` (> 0), correctly rounded by printf.
Decimal nearestDecimal(float value, int count) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(value));
    Decimal decimal;
    const char* p = text;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') decimal.digits.push_back(*p); // skips the point, whatever the locale
    decimal.exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    return decimal;
}

/// `decimal` moved by `step` (+1 or -1) in its last digit.
Decimal neighbour(const Decimal& decimal, int step) {
    std::uint64_t mantissa = std::strtoull(decimal.digits.c_str(), nullptr, 10) + step;
    Decimal moved{std::to_string(mantissa), decimal.exponent};
    // 999 + 1 gains a digit (the exponent goes up), 100 - 1 loses one (it goes down).
    moved.exponent += static_cast<int>(moved.digits.size()) - static_cast<int>(decimal.digits.size());
    return moved;
}

/// The fewest significant digits that read back as `value` (> 0, finite); of several such decimals,
/// the nearest. The nearest decimal of n digits is the only candidate but at the edge of a binade,
/// where the float's rounding interval is lopsided and a neighbour may read back instead.
Decimal shortestDecimal(float value) {
    for (int count = 1; count < 9; ++count) {
        Decimal nearest = nearestDecimal(value, count);
        if (readsBackAs(nearest.digits, nearest.exponent, value)) return withoutTrailingZeros(nearest);
        for (int step : {1, -1}) {
            Decimal other = neighbour(nearest, step);
            if (other.digits.size() == nearest.digits.size() && other.digits != "0" &&
                readsBackAs(other.digits, other.exponent, value))
                return withoutTrailingZeros(other);
        }
    }
    return withoutTrailingZeros(nearestDecimal(value, 9)); // nine digits always read back
}

/// Plain form from the digits alone: 36, 0.6, 0.00012, 1234568.
std::string plainForm(const Decimal& d) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0) return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    if (d.exponent >= count - 1)
        return d.digits + std::string(static_cast<std::size_t>(d.exponent - count + 1), '0');
    return d.digits.substr(0, static_cast<std::size_t>(d.exponent) + 1) + "." +
           d.digits.substr(static_cast<std::size_t>(d.exponent) + 1);
}

/// Plain form of the shortest digits: a whole number is written with all its digits, as the float holds
/// it exactly (5512026112, not 5512026000): the same length either way.
std::string exactPlainForm(const Decimal& d, float value) {
    if (d.exponent >= static_cast<int>(d.digits.size()) - 1) {
        char text[64];
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
        return text;
    }
    return plainForm(d);
}

/// Scientific form as printf's %e writes it: 1e+10, 1.5e-07.
std::string scientificForm(const Decimal& d) {
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) {
        text.push_back('.');
        text.append(d.digits, 1); // piece by piece: g++ 12 warns falsely about "." + substr
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return text + exponent;
}

} // namespace

std::string shortestFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0.0f) return sign + "0";
    // The shortest digits, in whichever of the plain and scientific forms is shorter (plain on a tie).
    Decimal decimal = shortestDecimal(std::fabs(value));
    std::string fixed = exactPlainForm(decimal, std::fabs(value)), scientific = scientificForm(decimal);
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

std::string formatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0f) return "0"; // a player has no use for "-0"
    // Rounded to 7 significant digits, written plain unless its first digit stands further than
    // 10^-5 or 10^7 away (printf's %g rule).
    const Decimal decimal = withoutTrailingZeros(nearestDecimal(std::fabs(value), kTextDigits));
    const std::string sign = value < 0.0f ? "-" : "";
    if (decimal.exponent < -4 || decimal.exponent >= kTextDigits) return sign + scientificForm(decimal);
    return sign + plainForm(decimal);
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
