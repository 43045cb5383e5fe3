#include "platform/common/Letterbox.h"

#include "engine/core/DesignFrame.h"

#include <algorithm>

Letterbox fitDesignFrame(int outputWidth, int outputHeight) {
    Letterbox box;
    box.scale = 0.0f; // an empty output (a minimised window) shows nothing
    if (outputWidth <= 0 || outputHeight <= 0) return box;
    box.scale = std::min(outputWidth / design::kWidth, outputHeight / design::kHeight);
    box.width = design::kWidth * box.scale;
    box.height = design::kHeight * box.scale;
    box.x = (outputWidth - box.width) * 0.5f;
    box.y = (outputHeight - box.height) * 0.5f;
    return box;
}

Vec2 Letterbox::toScreenPoint(Vec2 window) const {
    if (scale <= 0.0f) return {0.0f, 0.0f};
    return {(window.x - x) / scale, design::kHeight - (window.y - y) / scale};
}

Vec2 Letterbox::toWindowPixel(Vec2 screen) const {
    return {x + screen.x * scale, y + (design::kHeight - screen.y) * scale};
}

PixelMapping PixelMapping::world(const CameraView& view, const Letterbox& box) {
    // A world unit is (design width / 2) / halfSize.x design pixels across and likewise down; the view's
    // centre lands on the frame's centre, and world y points up while window y points down.
    PixelMapping map;
    map.scale_.x = view.halfSize.x != 0.0f ? design::kWidth * 0.5f / view.halfSize.x * box.scale : 0.0f;
    map.scale_.y = view.halfSize.y != 0.0f ? -design::kHeight * 0.5f / view.halfSize.y * box.scale : 0.0f;
    Vec2 frameCentre{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
    map.offset_ = frameCentre - Vec2(view.centre.x * map.scale_.x, view.centre.y * map.scale_.y);
    return map;
}

PixelMapping PixelMapping::canvas(const Letterbox& box) {
    PixelMapping map;
    map.scale_ = Vec2(box.scale);
    map.offset_ = {box.x, box.y};
    return map;
}

Vec2 pointerToScreenPoint(Vec2 windowPoint, Vec2 windowPoints, const Letterbox& box, Vec2 outputPixels) {
    Vec2 density{windowPoints.x > 0.0f ? outputPixels.x / windowPoints.x : 1.0f,
                 windowPoints.y > 0.0f ? outputPixels.y / windowPoints.y : 1.0f};
    return box.toScreenPoint(windowPoint * density);
}
