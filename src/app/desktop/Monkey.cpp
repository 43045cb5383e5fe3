#include "app/desktop/Monkey.h"

#include "engine/DesignFrame.h"
#include "platform/headless/HeadlessWindow.h"

MonkeyReport runMonkey(long long events, std::uint64_t seed, FrameDriver::EngineMaker makeEngine,
                       std::function<void()> resetRunState) {
    MonkeyReport report;
    Random dice(seed ^ 0x6d6f6e6b6579ull); // the monkey's own draws, apart from the game's
    HeadlessWindow window;
    FrameDriver driver(window, std::move(makeEngine));
    bool held = false;
    // A quit starts over as a new run of the app would; the preference file stays.
    driver.restartOnQuit(std::move(resetRunState), [&held] { held = false; });
    driver.boot();
    std::vector<int> sceneIndices;
    for (const auto& entry : driver.engine().scenes().entries()) sceneIndices.push_back(entry.index);
    const long long perScene = std::max<long long>(50, events / std::max<std::size_t>(1, sceneIndices.size() * 2));
    std::size_t nextScene = 0;
    Vec2 pointer{0.0f};

    auto frame = [&](bool down, bool up, bool back) {
        InputFrame input{down, up, held, pointer, back};
        ++report.frames;
        driver.frame(input);
    };

    for (long long i = 0; i < events; ++i) {
        if (i > 0 && i % perScene == 0 && !sceneIndices.empty()) {
            driver.engine().loadScene(sceneIndices[nextScene++ % sceneIndices.size()]);
        }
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
        } else if (kind < 97) {
            frame(false, false, false);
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
