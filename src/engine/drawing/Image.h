// Images and the sprites cut from them. Sizes are logical: design-frame pixels (an SVG's width and
// height, a PNG's pixel size), whatever density a backend rasterises the image at. A sprite shows a
// rectangle of its image counted from the image's bottom-left corner, at 100 pixels per world unit.
#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

struct Image {
    std::string path; ///< path under assets/ without extension ("art/ui/panel"), as the dump names it
    std::string file; ///< the file on disk
    int width = 0;    ///< logical pixels
    int height = 0;
    std::string language; ///< the language whose own copy `file` is ("ru"); empty: the plain tree's
};

struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

struct Sprite {
    const Image* image = nullptr;
    PixelRect rect;            ///< in the image's pixels, from its bottom-left corner
    Vec2 pivot{0.5f, 0.5f};    ///< fraction of the rectangle that sits at the object's origin
    float pixelsPerUnit = 100.0f;
    int index = -1;            ///< K for the K-th sprite cut from an image, -1 for a whole image

    /// The sprite's own size in world units (before any scaling).
    Vec2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    /// The image's path, with "#K" for a cut sprite.
    std::string name() const;
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// The whole image as one sprite, pivot at its centre.
SpritePtr wholeSprite(const Image& image);
/// A rectangle of an image as the `index`-th sprite cut from it, pivot at its centre.
SpritePtr cutSprite(const Image& image, PixelRect rect, int index);
