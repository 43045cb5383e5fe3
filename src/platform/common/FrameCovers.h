// On a screen taller than the design frame, the bands above and below it show the scene rather than
// black: what covers the whole frame (the scene's backdrop, a fade or a dimming panel over everything)
// runs on into them, while everything else stays inside the frame where the game placed it.
#pragma once

#include "engine/drawing/DrawList.h"
#include "platform/common/DrawPlacement.h"
#include "platform/common/Letterbox.h"

#include <vector>

/// One item of a draw list that covers the whole frame, with its corners in window pixels.
struct FrameCover {
    const DrawItem* item = nullptr;
    Quad corners; ///< the item's corners mapped into window pixels, in the item's order
};

/// The image and colour quads of `list` that cover all of `box` as upright rectangles, in drawing order
/// (world items through `world`, then screen items through `canvas`). Texts never count.
std::vector<FrameCover> frameCovers(const DrawList& list, const PixelMapping& world, const PixelMapping& canvas,
                                    const Letterbox& box);
