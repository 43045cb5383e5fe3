// Drawing speed of the window backend: a backdrop, 300 sprites of about 50 window pixels and 50 texts,
// collected, drawn and presented frame after frame: everything turning, everything moving unturned, a
// still scene with one sprite moving (with the software renderer's kept layers, then without), and a
// still scene drawn whole. Frames run through the game's own loop (FrameDriver): a frame steps the game
// and draws only what changed, as in play; only the last case forces every frame drawn. Also the start-up time (to the first frame shown) and the resident memory.
//   bench_draw [--renderer gpu|software] [--window WxH] [--frames N] [--assets DIR] [--shot FILE]
#include "app/FrameDriver.h"
#include "app/desktop/DesktopStartup.h"
#include "engine/Engine.h"
#include "engine/drawing/SpriteView.h"
#include "engine/drawing/WorldText.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Builds one scene and times the drawing of it under several kinds of motion. main opens the
// window, boots the engine and shows a first frame for the start-up figures; its run helper then
// writes the wanted motion into the movers and calls timeFrames, once to settle and once to
// measure. The movers read that value in their update, so one scene serves the whole series. Input
// and engine steps stay outside the timed part, which covers collecting the draw list and
// presenting it.
enum class Motion { Turning, Moving, OneMoving, Still };

/// Moves its object each frame as the case asks.
class Mover final : public Component {
  public:
    Motion motion = Motion::Still;
    bool leader = false;
    Vec3 home{0.0f};
    float phase = 0.0f;
    void update() override {
        float t = static_cast<float>(engine().time()) + phase;
        // The rotation is written in every case, so tiles left turned by the Turning run stand
        // upright in the next one. The position is written only when moving, so a tile that stops
        // stays where its last step put it.
        object().setLocalEuler({0.0f, 0.0f, motion == Motion::Turning ? t * 90.0f : 0.0f});
        if (motion == Motion::Moving || (motion == Motion::OneMoving && leader))
            object().setLocalPosition(home +
                                      Vec3(std::sin(t * 3.0f) * 0.3f, std::cos(t * 2.0f) * 0.2f, 0.0f));
    }
};

// Finds the line that starts with field, which must include the colon: atol skips the blanks after
// it and stops at the unit, so "VmRSS:   51200 kB" gives 51200. Returns -1 if the file can't be
// read or has no such line.
long residentKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return -1;
}

void buildScene(Engine& engine, Motion* motion, std::vector<Mover*>& movers) {
    SceneObject& camera = engine.createObject("Main Camera");
    camera.tag = "MainCamera";
    camera.setLocalPosition({0.0f, 0.0f, -10.0f});
    camera.addComponent<Camera>();

    SceneObject& backdrop = engine.createObject("Backdrop");
    auto& back = backdrop.addComponent<SpriteView>();
    back.sprite = engine.assets().sprite("art/intro/background");
    back.sortingLayer = "Background";

    std::vector<SpritePtr> numbers = engine.assets().spritesIn("Numbers");
    // 300 sprites of 200 design pixels at scale 0.45: 90 design pixels, 50 window pixels at 450 x 720.
    for (int i = 0; i < 300; ++i) {
        SceneObject& tile = engine.createObject("tile" + std::to_string(i));
        // The tiles stand 15 to a row in 20 rows: tile 299 has column 14 and row 19, so x = -3.5 +
        // 7.0 = 3.5 and y = -6.0 + 11.4 = 5.4.
        float x = -3.5f + static_cast<float>(i % 15) * 0.5f;
        float y = -6.0f + static_cast<float>(i / 15) * 0.6f;
        tile.setLocalPosition({x, y, 0.0f});
        tile.setLocalScale(Vec3(0.45f));
        auto& view = tile.addComponent<SpriteView>();
        view.sprite = numbers[static_cast<std::size_t>(i) % numbers.size()];
        view.sortingOrder = i;
        auto& mover = tile.addComponent<Mover>();
        mover.motion = *motion;
        mover.home = {x, y, 0.0f};
        mover.phase = static_cast<float>(i) * 0.1f;
        mover.leader = i == 299;
        // These plain pointers own nothing and hold only while the scene's objects live; run
        // writes through them before each case.
        movers.push_back(&mover);
    }
    for (int i = 0; i < 50; ++i) {
        SceneObject& label = engine.createObject("label" + std::to_string(i));
        label.setLocalPosition(
            {-2.0f + static_cast<float>(i % 2) * 4.0f, -6.0f + static_cast<float>(i / 2) * 0.5f, 0.0f});
        auto& text = label.addComponent<WorldText>();
        // Every fifth label gets Chinese and the others Cyrillic letters, and the number makes
        // each text different from the rest.
        text.text = "Level " + std::to_string(i) + (i % 5 == 0 ? " 记忆" : " Время");
        text.fontPixels = 30.0f;
        text.sortingLayer = "Foreground";
    }
}

struct Figures {
    double mean = 0.0, p95 = 0.0;
};

/// Times `frames` frames of the driver's game, from the draw list to the present; `force` draws each
/// one whole even when nothing changed (the kept layers and the look check passed by).
Figures timeFrames(FrameDriver& driver, SdlWindow& window, int frames, bool force) {
    DrawList list;
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        InputFrame input;
        window.readInput(input);
        driver.step(input);
        auto begin = std::chrono::steady_clock::now();
        if (force) {
            driver.engine().collectDrawList(list);
            window.presentAgain(list);
        } else {
            driver.show();
        }
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    std::sort(times.begin(), times.end());
    Figures f;
    for (double t : times)
        f.mean += t;
    f.mean /= static_cast<double>(times.size());
    f.p95 = times[static_cast<std::size_t>(times.size() * 95 / 100)];
    return f;
}

} // namespace

int main(int argc, char** argv) {
    auto started = std::chrono::steady_clock::now();
    WindowOptions options;
    options.assetsRoot = "assets";
    int frames = 300;
    std::string shot; // a screenshot of the first frame, to look at

    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--renderer") options.renderer = value;
        if (flag == "--frames") frames = std::max(20, std::atoi(value.c_str()));
        if (flag == "--assets") options.assetsRoot = value;
        if (flag == "--shot") shot = value;
        if (flag == "--window") std::sscanf(value.c_str(), "%dx%d", &options.width, &options.height);
    }
    // Timing the drawing, not the display's refresh.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, "0", SDL_HINT_OVERRIDE);

    DesktopStartup startup; // the game's own start-up settings, before the window
    options.videoStarted = [&startup] { startup.videoStarted(); };
    SdlWindow window;
    std::string error;
    if (!window.open(options, error)) {
        std::fprintf(stderr, "bench_draw: %s\n", error.c_str());
        return 1;
    }
    double openMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();

    Motion motion = Motion::Still;
    std::vector<Mover*> movers;
    PreferenceStore store;
    AssetLoader assets(options.assetsRoot);
    SceneList scenes;
    scenes.add(SceneEntry{0, {"bench"}, [&](Engine& engine) { buildScene(engine, &motion, movers); }});
    const EngineServices services{&window.platform(), &window.audio(), &store, &assets};
    FrameDriver driver(window, [&] { return std::make_unique<Engine>(EngineConfig{}, services, scenes); });
    driver.boot();
    driver.step(InputFrame{});
    driver.show();
    double firstFrameMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    long rssFirst = residentKilobytes("VmRSS:");
    if (!shot.empty() && !window.saveScreenshot(shot, error))
        std::fprintf(stderr, "bench_draw: %s\n", error.c_str());

    DrawList list;
    driver.engine().collectDrawList(list);
    std::printf("renderer %s, window %dx%d, %zu world items, %zu screen items\n",
                window.rendererName().c_str(), options.width, options.height, list.world.size(),
                list.screen.size());
    std::printf("start-up: window open %.1f ms, first frame shown %.1f ms, resident %ld kB\n", openMs,
                firstFrameMs, rssFirst);

    auto run = [&](Motion m, const char* name, bool force) {
        motion = m;
        for (Mover* mover : movers)
            mover->motion = m;
        timeFrames(driver, window, 10, force); // settle: textures, text blocks, kept layers
        Figures f = timeFrames(driver, window, frames, force);
        std::printf("  %-48s mean %6.2f ms  p95 %6.2f ms\n", name, f.mean, f.p95);
    };
    run(Motion::Turning, "300 sprites turning + 50 texts", false);
    run(Motion::Moving, "300 sprites moving unturned + 50 texts", false);
    run(Motion::OneMoving, "still scene, one sprite moving", false);
    window.setLayerCaching(false); // the software renderer keeps unchanged layers; GL draws all anyway
    run(Motion::OneMoving, "still scene, one sprite moving, no layers kept", false);
    run(Motion::Still, "still scene drawn whole every frame", true);
    std::printf("peak resident %ld kB\n", residentKilobytes("VmHWM:"));
    return 0;
}
