// Frame cost of the memory games in play (Release build), headless: the numbers game with crowded tasks
// of 7 to 10 cells that land on each other and jump apart, and the circles game lighting 7 to 10 of its
// 16 circles, a new task every three seconds. Prints the mean and the worst frame in microseconds.
// Run from the build folder (the assets beside it).
#include "engine/Engine.h"
#include "game/common/GameSettings.h"
#include "game/memory/NumbersGame.h"
#include "game/memory/CirclesGame.h"
#include "game/scenes/SceneTable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

constexpr int kFrames = 6000;
constexpr int kTaskFrames = 180;

/// Runs `frames` frames, calling `each` before every one; prints the mean and worst frame cost.
void measure(Engine& engine, const char* what, const std::function<void(int)>& each) {
    using Clock = std::chrono::steady_clock;
    double total = 0.0, worst = 0.0;
    InputFrame input;
    for (int i = 0; i < kFrames; ++i) {
        each(i);
        auto begin = Clock::now();
        engine.runFrame(input);
        double micros = std::chrono::duration<double, std::micro>(Clock::now() - begin).count();
        total += micros;
        worst = std::max(worst, micros);
    }
    std::printf("%s: %.1f us per frame (target < 1000), worst frame %.0f us\n", what, total / kFrames, worst);
}

} // namespace

int main() {
    Engine engine(EngineConfig{}, EngineServices{}, makeSceneList(GameSettings{}));
    engine.boot();
    InputFrame idle;
    engine.runFrame(idle);

    engine.loadScene(6);
    engine.runFrame(idle);
    engine.runFrame(idle);
    InputFrame touch{true, true, false, {400.0f, 100.0f}, false, {}}; // the first touch starts the game
    engine.runFrame(touch);
    NumbersGame& numbers = *engine.findComponent<NumbersGame>();
    measure(engine, "numbers, 7 to 10 cells a task", [&](int i) {
        if (i % kTaskFrames != 0) return;
        numbers.removeAll();
        engine.runFrame(idle);
        numbers.level = 21 + (i / kTaskFrames) % 10;
        numbers.createTask();
    });

    engine.loadScene(4);
    engine.runFrame(idle);
    engine.runFrame(idle);
    CirclesGame& circles = *engine.findComponent<CirclesGame>();
    circles.pressStart();
    for (int i = 0; i < 120; ++i) engine.runFrame(idle); // the start animation
    measure(engine, "circles, 7 to 10 of 16 lit", [&](int i) {
        if (i % kTaskFrames != 0) return;
        circles.level = 21 + (i / kTaskFrames) % 10;
        circles.createTask();
    });
    return 0;
}
