// Which areas of the window a frame changed, told from the items of two frames: what the screen is sent
// when only those areas go to it.
#include "platform/common/ChangedAreas.h"

#include <gtest/gtest.h>

namespace {

// Checks changedAreas, which compares two item lists, and pixelBounds, which turns a quad into a
// pixel box. Both tests of changedAreas build their lists with item() and clip to kWindow: the
// first expects exact boxes, the second a number of boxes and full coverage. The last test feeds
// quads straight to pixelBounds, including ones with corners that are not numbers or are far too
// large.
const PixelBox kWindow{0, 0, 400, 600};

ShownItem item(std::uint64_t look, int left, int top, int right, int bottom) {
    return {look, {left, top, right, bottom}};
}

// Items match by look and box together, and by how often they occur: with two equal cards before
// and one now, the card's box still changes.
TEST(ChangedAreas, TheItemsOnlyOneFrameHasMakeTheAreas) {
    const ShownItem backdrop = item(1, 0, 0, 400, 600), card = item(2, 10, 10, 50, 50);
    const ShownItem moved = item(3, 20, 10, 60, 50), far = item(4, 300, 500, 340, 540);
    struct Case {
        const char* what;
        std::vector<ShownItem> before, now;
        // Compared as a vector, so the order of the boxes counts too.
        std::vector<PixelBox> areas;
    };
    // Joining goes by size: cards at 10,10 and 10,50 cover 1600 pixels each and their joint box
    // 3200, so they become one. With the second at 10,60 the joint box would be 3600, so they stay
    // two.
    for (const Case& c : std::vector<Case>{
             {"the same items", {backdrop, card}, {backdrop, card}, {}},
             {"no items either time", {}, {}, {}},
             {"a card moved: where it was and where it is, joined as they overlap",
              {backdrop, card},
              {backdrop, moved},
              {{10, 10, 60, 50}}},
             {"a card gone", {backdrop, card}, {backdrop}, {{10, 10, 50, 50}}},
             {"a card come, above or below the others", {card}, {backdrop, card}, {kWindow}},
             {"two apart stay apart", {backdrop}, {backdrop, card, far}, {{10, 10, 50, 50}, {300, 500, 340, 540}}},
             {"the same look elsewhere is another item", {backdrop, card}, {backdrop, item(2, 10, 60, 50, 100)},
              {{10, 10, 50, 50}, {10, 60, 50, 100}}},
             {"boxes whose joint box is no larger than the two apart are joined",
              {backdrop, card},
              {backdrop, item(2, 10, 50, 50, 90)},
              {{10, 10, 50, 90}}},
             {"an item's pixels outside the window count only within it",
              {backdrop},
              {backdrop, item(5, -30, 580, 20, 640)},
              {{0, 580, 20, 600}}},
             {"an item wholly outside the window changes nothing",
              {backdrop},
              {backdrop, item(5, 500, 0, 520, 20)},
              {}},
             {"a transparent item (no pixels) changes nothing", {backdrop}, {backdrop, item(6, 0, 0, 0, 0)}, {}},
             {"most of the window: the window", {backdrop}, {backdrop, item(7, 0, 0, 400, 500)}, {kWindow}},
             {"the same items in another order: the window",
              {backdrop, card, far},
              {backdrop, far, card},
              {kWindow}},
             {"one of two equal items gone", {backdrop, card, card}, {backdrop, card}, {{10, 10, 50, 50}}},
         }) {
        // No row expects more than two areas, so the limit of 8 forces no joining here.
        EXPECT_EQ(changedAreas(c.before, c.now, kWindow, 8), c.areas) << c.what;
    }
}

TEST(ChangedAreas, ManyAreasAreJoinedDownToTheMostAsked) {
    std::vector<ShownItem> before, now;
    // Boxes of 20 by 20, stepped 60 across and 90 down, never touch; only the limit of 3 makes
    // them join.
    for (int i = 0; i < 6; ++i) now.push_back(item(10 + i, i * 60, i * 90, i * 60 + 20, i * 90 + 20));
    const std::vector<PixelBox> areas = changedAreas(before, now, kWindow, 3);
    ASSERT_EQ(areas.size(), 3u);
    // Every changed item still lies within one of the areas.
    for (const ShownItem& changed : now) {
        bool covered = false;
        // Cutting a box to an area leaves it unchanged only if it lies wholly inside.
        for (const PixelBox& area : areas) covered = covered || within(changed.box, area) == changed.box;
        EXPECT_TRUE(covered) << changed.box.left << "," << changed.box.top;
    }
}

TEST(ChangedAreas, PixelBoundsHoldTheCornersAndTheFiltersReach) {
    const Quad upright{Vec2(10.5f, 20.0f), Vec2(30.0f, 20.0f), Vec2(30.0f, 5.25f), Vec2(10.5f, 5.25f)};
    // Fractions widen the box: 10.5 becomes 10 and 5.25 becomes 5.
    EXPECT_EQ(pixelBounds(upright, 0), (PixelBox{10, 5, 30, 20}));
    EXPECT_EQ(pixelBounds(upright, 2), (PixelBox{8, 3, 32, 22}));
    const Quad turned{Vec2(0.0f, 10.0f), Vec2(10.0f, 0.0f), Vec2(20.0f, 10.0f), Vec2(10.0f, 20.0f)};
    // The margin may push a box below zero; pixelBounds itself doesn't cut to the window.
    EXPECT_EQ(pixelBounds(turned, 1), (PixelBox{-1, -1, 21, 21}));
    const Quad broken{Vec2(0.0f, 0.0f), Vec2(NAN, 0.0f), Vec2(1.0f, 1.0f), Vec2(0.0f, 1.0f)};
    EXPECT_TRUE(pixelBounds(broken, 2).empty());
    const Quad huge{Vec2(-1e30f, 0.0f), Vec2(1e30f, 0.0f), Vec2(1e30f, 5.0f), Vec2(-1e30f, 5.0f)};
    // Corners at 1e30 don't fit an int, yet the box must still span the window; 5 plus the margin
    // of 2 gives 7.
    EXPECT_EQ(within(pixelBounds(huge, 2), kWindow), (PixelBox{0, 0, 400, 7}));
}

} // namespace
