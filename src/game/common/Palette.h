// The game's one palette (assets/README.md, "Palette"): the colours every screen draws with and their
// tones (lightened 50 % with Cloud, darkened 30 % with Ink). Code that tints takes its colours from here.
#pragma once

#include "engine/core/Math.h"

namespace palette {

/// An opaque colour from its #RRGGBB value.
constexpr Color rgb(unsigned hex) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, 1.0f};
}

constexpr Color kInk = rgb(0x2B2D42); ///< outlines, text rims, dark text
constexpr Color kCloud = rgb(0xFFFFFF);
constexpr Color kMist = rgb(0xE8EDF2);
constexpr Color kSky = rgb(0x4FC3F7);
constexpr Color kOcean = rgb(0x2F80ED);
constexpr Color kLeaf = rgb(0x5CCB5F);
constexpr Color kSun = rgb(0xFFC93C);
constexpr Color kTangerine = rgb(0xFF8A3D);
constexpr Color kBerry = rgb(0xF0506E);
constexpr Color kGrape = rgb(0x8E6CEF);

constexpr Color kOceanLight = rgb(0x97C0F6);
constexpr Color kBerryLight = rgb(0xF8A8B6);
constexpr Color kLeafDark = rgb(0x4D9C56);
constexpr Color kBerryDark = rgb(0xB54661);
constexpr Color kTangerineDark = rgb(0xBF6E3E);

} // namespace palette
