// Where the 800 x 1280 design frame sits in a window of any shape: scaled to fit whole and centred, with
// black bars on the sides that do not fit. Maps world points (through the camera's view), canvas pixels
// and pointer positions between the design frame and the window's pixels.
#pragma once

#include "engine/core/Math.h"

struct Letterbox {
    float x = 0.0f;     ///< left edge of the frame in window pixels
    float y = 0.0f;     ///< top edge
    float scale = 1.0f; ///< window pixels per design pixel
    float width = 0.0f; ///< frame size in window pixels
    float height = 0.0f;

    /// A window pixel as a screen point (design pixels from the bottom-left, y up).
    Vec2 toScreenPoint(Vec2 window) const;
    /// A screen point as a window pixel: the reverse of toScreenPoint.
    Vec2 toWindowPixel(Vec2 screen) const;
};

/// The design frame fitted into an output of `outputWidth` x `outputHeight` pixels.
Letterbox fitDesignFrame(int outputWidth, int outputHeight);

/// The camera's view: `halfSize` world units either side of `centre` fill the design frame.
struct CameraView {
    Vec2 centre{0.0f, 0.0f};
    Vec2 halfSize{4.0f, 6.4f};
};

/// An axis-aligned affine map into window pixels: world points through a camera view, or canvas pixels.
class PixelMapping {
  public:
    /// World units (y up) through the camera's view into the letterboxed frame.
    static PixelMapping world(const CameraView& view, const Letterbox& box);
    /// Canvas pixels (top-left, y down) into the letterboxed frame.
    static PixelMapping canvas(const Letterbox& box);

    Vec2 point(Vec2 p) const { return offset_ + Vec2(p.x * scale_.x, p.y * scale_.y); }
    /// A direction (no offset), for text axes.
    Vec2 direction(Vec2 d) const { return {d.x * scale_.x, d.y * scale_.y}; }

  private:
    Vec2 offset_{0.0f};
    Vec2 scale_{1.0f};
};

/// A pointer position in window coordinates (points, as SDL reports them) as a screen point, where the
/// window's drawable may have more pixels than points (high-DPI).
Vec2 pointerToScreenPoint(Vec2 windowPoint, Vec2 windowPoints, const Letterbox& box, Vec2 outputPixels);
