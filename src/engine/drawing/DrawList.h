// What a frame shows, as plain data that any backend can draw: textured or plain quads and text runs.
// World items are in world units and sorted by sorting layer, order and depth; screen items (the UI
// canvas) are in canvas pixels from the top-left corner, y down, drawn over the world in list order.
#pragma once

#include "engine/core/DesignFrame.h"
#include "engine/core/Math.h"
#include "engine/drawing/Image.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct DrawItem {
    enum class Kind : std::uint8_t { Quad, Text };
    Kind kind = Kind::Quad;
    int layer = 0;
    int order = 0;
    float depth = 0.0f;       ///< world z: larger is farther, drawn first
    Color color{1.0f};        ///< unclamped as stored; backends clamp to 0-1

    // Quad: corners bottom-left, bottom-right, top-right, top-left of the image rectangle.
    const Image* image = nullptr; ///< nullptr: a plain colour quad
    PixelRect source;             ///< image pixels from the bottom-left corner
    std::array<Vec2, 4> corners{};

    // Text: laid out in text pixels (x right, y down from the block's top-left), placed by
    // origin + x * axisX + y * axisY.
    std::string text;
    float fontPixels = 32.0f;
    float wrapWidth = 0.0f;   ///< text pixels; 0 = no wrapping
    Vec2 anchor{0.5f, 0.5f};  ///< the point of the text block (fractions, y down) placed at `origin`
    float alignment = 0.5f;   ///< line alignment inside the block: 0 left, 0.5 centre, 1 right
    Vec2 origin{0.0f};
    Vec2 axisX{0.01f, 0.0f};
    Vec2 axisY{0.0f, -0.01f};
    bool bold = true;
    /// A rim stroked around the glyphs, under their fill (the game's titles: white over a dark rim).
    /// Text pixels of the item's own size; 0 draws no rim.
    float rimPixels = 0.0f;
    Color rimColor{0.0f, 0.0f, 0.0f, 1.0f};
};

struct DrawList {
    std::vector<DrawItem> world;
    std::vector<DrawItem> screen;
    /// The main camera's view: world units from its centre to the frame's edges (defaults: no camera).
    Vec2 cameraCentre{0.0f, 0.0f};
    float cameraHalfWidth = design::kHalfWidthUnits;
    float cameraHalfHeight = design::kHalfHeightUnits;
    void clear() {
        world.clear();
        screen.clear();
        cameraCentre = Vec2(0.0f, 0.0f);
        cameraHalfWidth = design::kHalfWidthUnits;
        cameraHalfHeight = design::kHalfHeightUnits;
    }
    /// Sorts the world items: layer, then order, then depth (far first); stable otherwise.
    void sortWorld();
};

/// A hash of everything a list shows, for drawing only when something changed.
std::uint64_t hashDrawList(const DrawList& list);
/// A hash of what one item shows (backends compare items to keep unchanged layers).
std::uint64_t hashDrawItem(const DrawItem& item);
