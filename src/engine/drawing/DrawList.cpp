/*
 * Orders world items for painting back to front and hashes items and whole lists, both through
 * hashItem, so that two frames can be compared cheaply.
 */
#include "engine/drawing/DrawList.h"

#include "engine/drawing/ChangeHash.h"

#include <algorithm>

void DrawList::sortWorld() {
    std::stable_sort(world.begin(), world.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // Reversed on purpose: depth 5 is farther than depth 2 and has to be drawn first.
        return a.depth > b.depth;
    });
}

namespace {
void hashItem(ChangeHash& h, const DrawItem& item) {
    // Depth is left out because it only decides an item's place, and the list hash already follows
    // list order.
    h.add(item.kind).add(item.layer).add(item.order).add(item.color);
    if (item.kind == DrawItem::Kind::Quad) {
        h.add(item.image).add(item.source).add(item.corners);
    } else {
        h.text(item.text).add(item.fontPixels).add(item.wrapWidth).add(item.anchor).add(item.alignment);
        h.add(item.origin).add(item.axisX).add(item.axisY).add(item.bold).add(item.rimPixels);
        if (item.rimPixels > 0.0f) h.add(item.rimColor);
    }
}
} // namespace

std::uint64_t hashDrawItem(const DrawItem& item) {
    ChangeHash h;
    hashItem(h, item);
    return h.value();
}

std::uint64_t hashDrawList(const DrawList& list) {
    ChangeHash h;
    h.add(list.cameraCentre).add(list.cameraHalfWidth).add(list.cameraHalfHeight);
    for (const auto& item : list.world) hashItem(h, item);
    // The count marks where the world items end, so an item moving between the two lists changes
    // the hash.
    h.add(list.world.size());
    for (const auto& item : list.screen) hashItem(h, item);
    h.add(list.screen.size());
    return h.value();
}
