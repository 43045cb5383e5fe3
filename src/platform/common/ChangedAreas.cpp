#include "platform/common/ChangedAreas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

// Past this share of the window one box for all of it costs no more than the pieces.
constexpr long long kMostOfTheWindow = 3; // quarters

using ItemKey = std::tuple<std::uint64_t, int, int, int, int>;

ItemKey keyOf(const ShownItem& item) {
    return {item.look, item.box.left, item.box.top, item.box.right, item.box.bottom};
}

/// Which of `side`'s items the other side has too: of equal items, the first as many as the other has.
std::vector<bool> sharedWith(const std::vector<ShownItem>& side, const std::vector<ShownItem>& other) {
    std::map<ItemKey, int> left;
    for (const ShownItem& item : other) ++left[keyOf(item)];
    std::vector<bool> shared(side.size(), false);
    for (std::size_t i = 0; i < side.size(); ++i) {
        auto found = left.find(keyOf(side[i]));
        if (found != left.end() && found->second > 0) {
            --found->second;
            shared[i] = true;
        }
    }
    return shared;
}

std::vector<ItemKey> sharedInOrder(const std::vector<ShownItem>& side, const std::vector<bool>& shared) {
    std::vector<ItemKey> keys;
    for (std::size_t i = 0; i < side.size(); ++i)
        if (shared[i]) keys.push_back(keyOf(side[i]));
    return keys;
}

void addUnshared(const std::vector<ShownItem>& side, const std::vector<bool>& shared, const PixelBox& window,
                 std::vector<PixelBox>& boxes) {
    for (std::size_t i = 0; i < side.size(); ++i) {
        if (shared[i]) continue;
        const PixelBox box = within(side[i].box, window);
        if (!box.empty()) boxes.push_back(box);
    }
}

/// Boxes whose joint box is no larger than the two apart become that box, until none are left to join.
void joinOverlapping(std::vector<PixelBox>& boxes) {
    for (bool joinedAny = true; joinedAny;) {
        joinedAny = false;
        for (std::size_t i = 0; i < boxes.size() && !joinedAny; ++i)
            for (std::size_t j = i + 1; j < boxes.size() && !joinedAny; ++j) {
                const PixelBox both = joined(boxes[i], boxes[j]);
                if (both.area() > boxes[i].area() + boxes[j].area()) continue;
                boxes[i] = both;
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                joinedAny = true;
            }
    }
}

/// Joins the pair that adds the fewest pixels until at most `most` boxes are left.
void joinDownTo(std::vector<PixelBox>& boxes, std::size_t most) {
    while (boxes.size() > std::max<std::size_t>(most, 1)) {
        std::size_t bestI = 0, bestJ = 1;
        long long fewest = -1;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const long long added = joined(boxes[i], boxes[j]).area() - boxes[i].area() - boxes[j].area();
                if (fewest < 0 || added < fewest) {
                    fewest = added;
                    bestI = i;
                    bestJ = j;
                }
            }
        boxes[bestI] = joined(boxes[bestI], boxes[bestJ]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
}

} // namespace

PixelBox joined(const PixelBox& a, const PixelBox& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

PixelBox within(const PixelBox& a, const PixelBox& b) {
    const PixelBox overlap{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                           std::min(a.bottom, b.bottom)};
    return overlap.empty() ? PixelBox{} : overlap;
}

PixelBox pixelBounds(const Quad& corners, int margin) {
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Vec2& corner : corners) {
        if (!std::isfinite(corner.x) || !std::isfinite(corner.y)) return {};
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    // Far outside any window: clamp before converting, so huge coordinates cannot overflow an int.
    static constexpr float kFar = 1.0e8f;
    auto whole = [](float v) { return static_cast<int>(std::clamp(v, -kFar, kFar)); };
    return {whole(std::floor(left)) - margin, whole(std::floor(top)) - margin, whole(std::ceil(right)) + margin,
            whole(std::ceil(bottom)) + margin};
}

std::vector<PixelBox> changedAreas(const std::vector<ShownItem>& before, const std::vector<ShownItem>& now,
                                   const PixelBox& window, std::size_t most) {
    const std::vector<bool> sharedBefore = sharedWith(before, now), sharedNow = sharedWith(now, before);
    // The same items stacked in another order can show other pixels anywhere they overlap.
    if (sharedInOrder(before, sharedBefore) != sharedInOrder(now, sharedNow)) return {window};
    std::vector<PixelBox> boxes;
    addUnshared(before, sharedBefore, window, boxes);
    addUnshared(now, sharedNow, window, boxes);
    joinOverlapping(boxes);
    joinDownTo(boxes, most);
    long long changed = 0;
    for (const PixelBox& box : boxes) changed += box.area();
    if (changed * 4 > window.area() * kMostOfTheWindow) return {window};
    return boxes;
}
