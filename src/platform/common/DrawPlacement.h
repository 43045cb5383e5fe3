// Where a draw list's items land in a window's pixels, the same in every backend: a quad's corners, a
// text block placed by its origin and anchor (and its rim reaching past it), the part of a texture a
// sprite shows, and colours as the 8-bit channels the screen takes.
#pragma once

#include "engine/drawing/DrawList.h"
#include "platform/common/Letterbox.h"

#include <array>
#include <cstdint>

/// Where a draw list lands in an output of some size: the letterboxed design frame, the world through
/// the list's camera and the screen canvas.
struct FramePlacement {
    Letterbox box;
    PixelMapping world;
    PixelMapping canvas;
};
FramePlacement placeFrame(const DrawList& list, int outputWidth, int outputHeight);

/// Corners in window pixels: bottom-left, bottom-right, top-right, top-left of the item's rectangle.
using Quad = std::array<Vec2, 4>;

/// A quad item's corners.
Quad quadCorners(const DrawItem& item, const PixelMapping& map);

/// Window pixels per text pixel a text is rendered for: the larger of its two axes, so a text turning
/// edge-on keeps its sharpness.
float textScreenScale(const DrawItem& item, const PixelMapping& map);
/// The corners of a text block `width` x `height` text pixels large, placed by the item's origin and
/// anchor, grown by `pad` text pixels on every side (the rim, or a texture's margin, reaching past the
/// fill, which stays where it would be without them).
Quad textBlockCorners(const DrawItem& item, const PixelMapping& map, float width, float height, float pad = 0.0f);
/// A text's rim colour: it fades with the text.
Color rimColour(const DrawItem& item);

/// Texture coordinates (fractions, rows from the top) of a sprite's rectangle.
struct TextureArea {
    float u0 = 0.0f, u1 = 1.0f, vTop = 0.0f, vBottom = 1.0f;
};
/// Where a sprite's rectangle (image pixels from the image's bottom-left) lies in a texture of
/// `textureWidth` x `textureHeight` pixels holding the whole image at `imageArea` (texture pixels from the
/// top-left: an atlas slot, or the whole texture).
TextureArea spriteTextureArea(const Image& image, const PixelRect& source, const PixelRect& imageArea,
                              float textureWidth, float textureHeight);

/// A colour's channels as the screen takes them: clamped to 0-1 (colours are stored unclamped) and
/// rounded to 0-255; a channel that is not a number reads 0.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};
Rgba8 toRgba8(const Color& colour);
/// The four bytes r, g, b, a in memory order (little-endian), as one vertex attribute.
std::uint32_t packRgba8(Rgba8 colour);
