// The monkey: random downs, ups, moves, taps and back keys over the design frame, spread over every
// scene, or held on one. A quit restarts the game as a new run would; the preference file stays.
//
// Left to itself the game gathers the monkey in the main menu (every back key leads there, and a back key
// there quits and starts over), so the monkey keeps a scene it aims at: when the game has left it for a
// while, the monkey loads it again. Held on a scene it always aims at that one (and loads it afresh now
// and then); spread, it aims at each in turn, the one with the fewest frames so far next.
#pragma once

#include "app/FrameDriver.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct MonkeyReport {
    long long events = 0;
    long long frames = 0;
    long long sceneLoads = 0;
    long long restarts = 0;
    std::map<int, long long> framesByScene; ///< frames run in each scene, by its index
};

/// `makeEngine` builds a fresh engine for each run (with the same services); `heldScene`, when given,
/// is the index of the scene to hold the monkey on; `trace` takes the trace lines of every run, if given.
MonkeyReport runMonkey(long long events, std::uint64_t seed, FrameDriver::EngineMaker makeEngine,
                       std::function<void()> resetRunState, std::optional<int> heldScene = std::nullopt,
                       FrameDriver::TraceWriter trace = {});

/// "0 9.8 %, 1 12.0 %, ...": each scene's share of the frames, by index.
std::string sceneShares(const MonkeyReport& report);
