/*
 * Turns a draw list's positions, texture areas and colours into numbers for the screen. placeFrame
 * comes first: it fits the design frame to the output and derives the world and canvas mappings
 * from that one box. The quad and text helpers then take whichever mapping suits the item. Texture
 * areas and colours need no mapping, and nothing is kept between calls.
 */
#include "platform/common/DrawPlacement.h"

#include <algorithm>
#include <cmath>

FramePlacement placeFrame(const DrawList& list, int outputWidth, int outputHeight) {
    FramePlacement frame;
    frame.box = fitDesignFrame(outputWidth, outputHeight);
    const CameraView view{list.cameraCentre, {list.cameraHalfWidth, list.cameraHalfHeight}};
    frame.world = PixelMapping::world(view, frame.box);
    frame.canvas = PixelMapping::canvas(frame.box);
    return frame;
}

Quad quadCorners(const DrawItem& item, const PixelMapping& map) {
    return {map.point(item.corners[0]), map.point(item.corners[1]), map.point(item.corners[2]),
            map.point(item.corners[3])};
}

float textScreenScale(const DrawItem& item, const PixelMapping& map) {
    return std::max(glm::length(map.direction(item.axisX)), glm::length(map.direction(item.axisY)));
}

Quad textBlockCorners(const DrawItem& item, const PixelMapping& map, float width, float height, float pad) {
    Vec2 axisX = map.direction(item.axisX);
    Vec2 axisY = map.direction(item.axisY);
    // The anchor is a fraction of the unpadded block, so the pad moves no text: with width 100,
    // anchor.x 0.5 and pad 2, the block runs from 52 text pixels before the origin to 52 after it
    // along axisX.
    Vec2 topLeft = map.point(item.origin) - item.anchor.x * width * axisX - item.anchor.y * height * axisY;
    if (pad != 0.0f) topLeft -= pad * (axisX + axisY);
    Vec2 across = (width + 2.0f * pad) * axisX, down = (height + 2.0f * pad) * axisY;
    return {topLeft + down, topLeft + across + down, topLeft + across, topLeft};
}

Color rimColour(const DrawItem& item) {
    Color rim = item.rimColor;
    rim.a *= item.color.a;
    return rim;
}

TextureArea spriteTextureArea(const Image& image, const PixelRect& source, const PixelRect& imageArea,
                              float textureWidth, float textureHeight) {
    // Sprite rectangles count from the image's bottom-left in logical pixels; texture rows from the top.
    float w = static_cast<float>(std::max(1, image.width));
    float h = static_cast<float>(std::max(1, image.height));
    auto u = [&](float x) { return (imageArea.x + x / w * imageArea.width) / textureWidth; };
    // Flips the row count: in an image 100 high that fills its texture, a source with y 20 and
    // height 30 gets vTop 0.5 and vBottom 0.8.
    auto v = [&](float y) { return (imageArea.y + (1.0f - y / h) * imageArea.height) / textureHeight; };
    return {u(source.x), u(source.x + source.width), v(source.y + source.height), v(source.y)};
}

Rgba8 toRgba8(const Color& c) {
    auto channel = [](float v) {
        // Written as a negated comparison so that NaN, which fails every comparison, also ends
        // here and never reaches lround.
        if (!(v > 0.0f)) return std::uint8_t{0};
        return static_cast<std::uint8_t>(std::lround(std::min(v, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

std::uint32_t packRgba8(Rgba8 c) {
    return std::uint32_t{c.r} | std::uint32_t{c.g} << 8 | std::uint32_t{c.b} << 16 | std::uint32_t{c.a} << 24;
}
