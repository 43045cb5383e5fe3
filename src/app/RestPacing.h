// How long a window at rest may sleep. A game that steps every frame at the display's rate wakes sixty
// times a second even when nothing moves; once nothing has been drawn for a while and no input, sound
// or scheduled work is near, the window sleeps through several frames (waking at once on input) and
// the frames that fell due run one after another when it wakes, each with the same fixed frame time.
#pragma once

struct RestSigns {
    long long framesSinceDrawn = 0; ///< frames stepped since the window last presented
    bool inputQuiet = false;        ///< the last frame had no press, release, held pointer or back key
    bool windowIdle = false;        ///< no sound is playing, no input waits, nothing needs drawing
    long long framesUntilDue = 0;   ///< the engine's quiet frames ahead (Engine::framesUntilDue)
};

struct RestPacing {
    double restAfterSeconds = 1.0;     ///< undrawn frames before resting (a once-a-second clock never rests)
    double longestSleepSeconds = 0.25; ///< a change no schedule foretold shows at most this late

    /// The frames the window may sleep through from now: 1 is an ordinary frame, n > 1 wakes at the
    /// start of the n-th frame from now (its own time: nothing scheduled falls before it) or on input.
    int framesToSleep(const RestSigns& signs, double frameSeconds) const;
    /// The most frames framesToSleep can give (the limit to ask the engine's schedule for).
    int longestSleepFrames(double frameSeconds) const;
};
