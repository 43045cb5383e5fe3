// When a window at rest may sleep through frames, and for how many.
#include "app/RestPacing.h"

#include <gtest/gtest.h>

TEST(RestPacing, SleepsOnlyWhenNothingWasDrawnForAWhileAndNothingIsNear) {
    constexpr double dt = 1.0 / 60.0;
    struct Case {
        const char* what;
        RestSigns signs;
        int frames;
    };
    // The signs are, in order: frames since the last draw, pointer free, no sound or input
    // pending, and frames before the next work. A result of 1 means no frame is slept through.
    // Work due in 4 frames gives 5, one more than the wait.
    const Case cases[] = {
        {"at rest, nothing scheduled", {120, true, true, 100}, 15},
        {"drawn half a second ago", {30, true, true, 100}, 1},
        {"a second since the last draw", {60, true, true, 100}, 15},
        {"the pointer is held", {120, false, true, 100}, 1},
        {"a sound plays or input waits", {120, true, false, 100}, 1},
        {"work due in the next frame", {120, true, true, 0}, 1},
        {"work due in four frames: wake for its frame", {120, true, true, 4}, 5},
        {"work due just past the longest sleep", {120, true, true, 14}, 15},
    };
    RestPacing pacing;
    for (const Case& c : cases)
        EXPECT_EQ(pacing.framesToSleep(c.signs, dt), c.frames) << c.what;
    EXPECT_EQ(pacing.longestSleepFrames(dt), 15);
    // At 1/60 s the 15 frames make 0.25 s; at 0.1 s two frames make 0.2 s and a third would pass
    // that.
    EXPECT_EQ(pacing.longestSleepFrames(0.1), 2);
    EXPECT_EQ(pacing.framesToSleep({1000, true, true, 100}, 1.0), 1); // frames longer than the longest sleep
}
