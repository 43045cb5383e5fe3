// The game's screen: an 800 x 1280 design frame, whatever the window's size. Screen points, the
// screen's width and height as the game reads them, and the UI canvas's pixels are all in this frame.
#pragma once

namespace design {
constexpr float kWidth = 800.0f;
constexpr float kHeight = 1280.0f;
/// Sprites show 100 design pixels per world unit.
constexpr float kPixelsPerUnit = 100.0f;
/// The frame in world units, from its centre to its edges: 4 to each side, 6.4 up and down (what a
/// camera fitted to the frame shows, and what a scene without a camera is seen as).
constexpr float kHalfWidthUnits = kWidth / 2.0f / kPixelsPerUnit;
constexpr float kHalfHeightUnits = kHeight / 2.0f / kPixelsPerUnit;
/// Width over height.
constexpr float kAspect = kWidth / kHeight;
} // namespace design
