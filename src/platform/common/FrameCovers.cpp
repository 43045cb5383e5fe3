#include "platform/common/FrameCovers.h"

#include <algorithm>
#include <cmath>

namespace {

// Half a pixel either way: a backdrop made to the frame's size still covers it after rounding.
constexpr float kSlack = 0.5f;

bool coversBox(const Quad& p, const Letterbox& box) {
    // Upright: both edges of each side meet within the slack (rotated or sheared art does not count).
    const bool level = std::abs(p[0].y - p[1].y) <= kSlack && std::abs(p[2].y - p[3].y) <= kSlack &&
                       std::abs(p[0].x - p[3].x) <= kSlack && std::abs(p[1].x - p[2].x) <= kSlack;
    if (!level) return false;
    const float left = std::min(p[0].x, p[1].x), right = std::max(p[0].x, p[1].x);
    const float top = std::min(p[0].y, p[3].y), bottom = std::max(p[0].y, p[3].y);
    return left <= box.x + kSlack && right >= box.x + box.width - kSlack && top <= box.y + kSlack &&
           bottom >= box.y + box.height - kSlack;
}

void collect(const std::vector<DrawItem>& items, const PixelMapping& map, const Letterbox& box,
             std::vector<FrameCover>& covers) {
    for (const DrawItem& item : items) {
        if (item.kind != DrawItem::Kind::Quad || !(item.color.a > 0.0f)) continue;
        FrameCover cover{&item, {}};
        for (int i = 0; i < 4; ++i) cover.corners[i] = map.point(item.corners[i]);
        if (coversBox(cover.corners, box)) covers.push_back(cover);
    }
}

} // namespace

std::vector<FrameCover> frameCovers(const DrawList& list, const PixelMapping& world, const PixelMapping& canvas,
                                    const Letterbox& box) {
    std::vector<FrameCover> covers;
    if (box.scale <= 0.0f) return covers;
    collect(list.world, world, box, covers);
    collect(list.screen, canvas, box, covers);
    return covers;
}
