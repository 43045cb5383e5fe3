// What a frame changed in the window: the areas outside which it shows the same pixels as the frame
// before, told from the two frames' draw items (each item's look and the pixels it can touch), so that
// only those areas need to be sent to the screen. A large phone's window is 14 MiB a frame; a turning
// wheel changes a third of it.
#pragma once

#include "platform/common/DrawPlacement.h"

#include <cstdint>
#include <vector>

/// A rectangle of window pixels, right and bottom excluded.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    long long area() const { return empty() ? 0 : static_cast<long long>(right - left) * (bottom - top); }
    bool operator==(const PixelBox&) const = default;
};

/// The smallest box holding both (an empty one adds nothing).
PixelBox joined(const PixelBox& a, const PixelBox& b);
/// Their overlap (empty if none).
PixelBox within(const PixelBox& a, const PixelBox& b);
/// The whole pixels `corners` can touch, grown by `margin` pixels for the filters' reach.
PixelBox pixelBounds(const Quad& corners, int margin);

/// One drawn item: its look (what it draws and where: the draw list's item hash) and its pixels.
struct ShownItem {
    std::uint64_t look = 0;
    PixelBox box;
    bool operator==(const ShownItem&) const = default;
};

/// The areas of `window` where a frame of the items `now` may differ from one of the items `before`,
/// both in drawing order: the boxes of the items only one frame has, merged to at most `most` boxes.
/// Items both frames have are the same pixels unless their order changed: then the whole window.
/// Nothing changed gives no areas; when the areas would cover most of the window, the window itself.
std::vector<PixelBox> changedAreas(const std::vector<ShownItem>& before, const std::vector<ShownItem>& now,
                                   const PixelBox& window, std::size_t most);
