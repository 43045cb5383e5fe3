#include "app/desktop/Monkey.h"

#include "engine/core/DesignFrame.h"
#include "engine/focus/KeyNames.h"
#include "platform/headless/HeadlessWindow.h"

#include <array>
#include <cstdio>

namespace {

// Frames the game may stay away from the scene aimed at (playing a transition, or another scene that a
// button led to) before the monkey loads it again: long enough for a fade and a look around, short enough
// that the scene aimed at keeps most of the frames.
constexpr long long kFramesAwayHeld = 45;
constexpr long long kFramesAwaySpread = 120;

// The keys and pad buttons the monkey presses among its touches (the back keys come as its back events).
constexpr std::array<const char*, 8> kKeys{"Tab", "Shift+Tab", "Up", "Down", "Left", "Right", "Enter", "Space"};
constexpr std::array<const char*, 8> kPadButtons{"A", "Start", "DpadUp", "DpadDown", "DpadLeft", "DpadRight",
                                                 "LeftShoulder", "RightShoulder"};

KeyInput randomKey(Random& dice) {
    if (dice.range(0, 2) == 0) return *padButtonNamed(kPadButtons[dice.range(0, int(kPadButtons.size()))]);
    return *keyNamed(kKeys[dice.range(0, int(kKeys.size()))]);
}

} // namespace

MonkeyReport runMonkey(long long events, std::uint64_t seed, FrameDriver::EngineMaker makeEngine,
                       std::function<void()> resetRunState, std::optional<int> heldScene,
                       FrameDriver::TraceWriter trace) {
    MonkeyReport report;
    Random dice(seed ^ 0x6d6f6e6b6579ull); // the monkey's own draws, apart from the game's
    HeadlessWindow window;
    FrameDriver driver(window, std::move(makeEngine), std::move(trace));
    bool held = false;
    // A quit starts over as a new run of the app would; the preference file stays.
    driver.restartOnQuit(std::move(resetRunState), [&held] { held = false; });
    driver.boot();
    std::vector<int> sceneIndices;
    for (const auto& entry : driver.engine().scenes().entries()) sceneIndices.push_back(entry.index);
    for (int index : sceneIndices) report.framesByScene[index] = 0;
    const long long perScene = std::max<long long>(50, events / std::max<std::size_t>(1, sceneIndices.size() * 2));
    const long long mostAway = heldScene ? kFramesAwayHeld : kFramesAwaySpread;
    std::optional<int> aim;
    long long framesAway = 0;
    Vec2 pointer{0.0f};

    const auto aimAt = [&](int index) {
        aim = index;
        framesAway = 0;
        driver.engine().loadScene(index);
    };
    // The scene with the fewest frames so far (the first of them in the list on a tie).
    const auto leastSeen = [&] {
        int least = sceneIndices.front();
        for (int index : sceneIndices)
            if (report.framesByScene[index] < report.framesByScene[least]) least = index;
        return least;
    };

    auto frame = [&](bool down, bool up, bool back, KeyInput key = {}) {
        InputFrame input{down, up, held, pointer, back, key};
        ++report.frames;
        driver.frame(input);
        const int shown = driver.engine().sceneIndex();
        ++report.framesByScene[shown];
        if (aim && shown != *aim && ++framesAway > mostAway) aimAt(*aim);
    };

    if (heldScene) aimAt(*heldScene); // loaded at the end of the first frame, as --scene does
    for (long long i = 0; i < events; ++i) {
        if (i > 0 && i % perScene == 0 && !sceneIndices.empty()) aimAt(heldScene ? *heldScene : leastSeen());
        pointer = {dice.range(0.0f, design::kWidth), dice.range(0.0f, design::kHeight)};
        int kind = dice.range(0, 100);
        if (kind < 35) { // tap
            held = true;
            frame(true, false, false);
            held = false;
            frame(false, true, false);
        } else if (kind < 55) {
            held = true;
            frame(true, false, false);
        } else if (kind < 75) {
            held = false;
            frame(false, true, false);
        } else if (kind < 92) {
            frame(false, false, false);
        } else if (kind < 97) { // a key or pad button, down and up
            KeyInput key = randomKey(dice);
            key.down = true;
            frame(false, false, false, key);
            key.down = false;
            frame(false, false, false, key);
        } else {
            frame(false, false, true);
        }
        for (int idle = dice.range(0, 30); idle > 0; --idle) frame(false, false, false);
        ++report.events;
    }
    report.sceneLoads = driver.sceneLoads();
    report.restarts = driver.restarts();
    return report;
}

std::string sceneShares(const MonkeyReport& report) {
    std::string text;
    for (const auto& [index, frames] : report.framesByScene) {
        char share[48];
        std::snprintf(share, sizeof share, "%s%d %.1f %%", text.empty() ? "" : ", ", index,
                      report.frames ? 100.0 * static_cast<double>(frames) / static_cast<double>(report.frames) : 0.0);
        text += share;
    }
    return text;
}
