// When art (SVG) is rasterised again for a new density (window pixels per design pixel), the same in
// every backend: when the screen would show it noticeably sharper than it was drawn (by more than 5 %:
// art drawn up blurs), or far smaller (below 70 %: the large copy only costs memory). Smaller changes, a
// window resized by a few pixels, keep the art as it is.
#pragma once

#include <algorithm>
#include <cmath>

/// The pixels a side of `designPixels` is rasterised at, at `density`: at least one.
inline int artPixels(int designPixels, float density) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(designPixels) * density)));
}

/// Whether art rasterised at `drawn` (0: not yet) must be rasterised again to be shown at `shown`.
inline bool artNeedsRasterising(float drawn, float shown) {
    return !(drawn > 0.0f) || shown > drawn * 1.05f || shown < drawn * 0.7f;
}
