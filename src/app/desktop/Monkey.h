// The monkey: random downs, ups, moves, taps and back keys over the design frame and over every scene
// in turn. A quit restarts the game as a new run would; the preference file stays.
#pragma once

#include "app/FrameDriver.h"

#include <cstdint>
#include <functional>
#include <memory>

struct MonkeyReport {
    long long events = 0;
    long long frames = 0;
    long long sceneLoads = 0;
    long long restarts = 0;
};

/// `makeEngine` builds a fresh engine for each run (with the same services).
MonkeyReport runMonkey(long long events, std::uint64_t seed, FrameDriver::EngineMaker makeEngine,
                       std::function<void()> resetRunState);
