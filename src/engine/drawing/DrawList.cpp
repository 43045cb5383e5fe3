#include "engine/drawing/DrawList.h"

#include <algorithm>
#include <cstring>

void DrawList::sortWorld() {
    std::stable_sort(world.begin(), world.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
}

namespace {
struct Hasher {
    std::uint64_t value = 1469598103934665603ull;
    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    template <class T> void add(const T& v) { bytes(&v, sizeof v); }
};

void hashItem(Hasher& h, const DrawItem& item) {
    h.add(item.kind);
    h.add(item.layer);
    h.add(item.order);
    h.add(item.color);
    if (item.kind == DrawItem::Kind::Quad) {
        h.add(item.image);
        h.add(item.source);
        h.add(item.corners);
    } else {
        h.bytes(item.text.data(), item.text.size());
        h.add(item.fontPixels);
        h.add(item.wrapWidth);
        h.add(item.anchor);
        h.add(item.alignment);
        h.add(item.origin);
        h.add(item.axisX);
        h.add(item.axisY);
        h.add(item.bold);
        h.add(item.rimPixels);
        if (item.rimPixels > 0.0f) h.add(item.rimColor);
    }
}
} // namespace

std::uint64_t hashDrawItem(const DrawItem& item) {
    Hasher h;
    hashItem(h, item);
    return h.value;
}

std::uint64_t hashDrawList(const DrawList& list) {
    Hasher h;
    h.add(list.cameraCentre);
    h.add(list.cameraHalfWidth);
    h.add(list.cameraHalfHeight);
    for (const auto& item : list.world) hashItem(h, item);
    h.add(list.world.size());
    for (const auto& item : list.screen) hashItem(h, item);
    h.add(list.screen.size());
    return h.value;
}
