/*
 * Sorts the images that reach into view into drawn and faded ones, testing world items against the
 * camera's rectangle and screen items against the design frame.
 */
#include "platform/common/FrameArt.h"

#include "engine/core/DesignFrame.h"

#include <glm/glm.hpp>

namespace {

/// Whether a quad's bounds reach into the rectangle from `low` to `high`.
bool overlaps(const DrawItem& item, Vec2 low, Vec2 high) {
    Vec2 from = item.corners[0], to = item.corners[0];
    for (const Vec2& corner : item.corners) {
        from = glm::min(from, corner);
        to = glm::max(to, corner);
    }
    // The comparisons are strict, so a quad that only touches an edge is out: one spanning x from
    // -50 to 0 needs no art on a canvas starting at 0.
    return from.x < high.x && to.x > low.x && from.y < high.y && to.y > low.y;
}

} // namespace

FrameArt frameArt(const DrawList& list) {
    FrameArt art;
    const Vec2 half(list.cameraHalfWidth, list.cameraHalfHeight);
    const Vec2 worldLow = list.cameraCentre - half, worldHigh = list.cameraCentre + half;
    const Vec2 canvasHigh(design::kWidth, design::kHeight);
    for (const std::vector<DrawItem>* items : {&list.world, &list.screen})
        for (const DrawItem& item : *items) {
            if (!item.image) continue;
            const bool world = items == &list.world;
            if (!overlaps(item, world ? worldLow : Vec2(0.0f), world ? worldHigh : canvasHigh)) continue;
            (item.color.a > 0.0f ? art.drawn : art.faded).push_back(item.image);
        }
    return art;
}
