// The frames' slots of a real-time window: a frame a slot, a stall starts counting afresh, and a rest
// through several frames tells how many fell due.
#include "platform/sdl/FrameSlots.h"

#include <gtest/gtest.h>

namespace {
constexpr double kFrame = 0.01;
} // namespace

TEST(FrameSlots, EachFrameHasItsSlotAndAStallCountsFromNow) {
    FrameSlots slots;
    EXPECT_DOUBLE_EQ(slots.next(kFrame, 5.0), 5.01); // the first frame counts from now
    EXPECT_DOUBLE_EQ(slots.next(kFrame, 5.012), 5.02); // a little late: the slots keep their pace
    EXPECT_DOUBLE_EQ(slots.next(kFrame, 5.055), 5.03); // up to four frames behind, caught up
    EXPECT_DOUBLE_EQ(slots.next(kFrame, 5.2), 5.21);   // far behind: from now, no burst of frames
}

TEST(FrameSlots, ARestTellsHowManyFramesFellDue) {
    struct Case {
        double wokeAt;
        int most, due;
    };
    // A rest begun for the slot starting at 1.01: frames fall due at 1.01, 1.02, 1.03, ...
    const Case cases[] = {
        {1.005, 10, 1}, // woken by input before its first slot
        {1.01, 10, 1},
        {1.0301, 10, 3},
        {1.5, 10, 10}, // never more than it slept for
    };
    for (const Case& c : cases) {
        FrameSlots slots;
        const double next = slots.next(kFrame, 1.0);
        EXPECT_EQ(slots.fellDue(next, kFrame, c.wokeAt, c.most), c.due) << c.wokeAt;
        // the slots go on from the last frame that fell due
        EXPECT_NEAR(slots.next(kFrame, next + (c.due - 1) * kFrame), next + c.due * kFrame, 1e-9) << c.wokeAt;
    }
}
