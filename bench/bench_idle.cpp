// What a screen at rest costs: the game's own loop (FrameDriver, as the app plays: present only on change,
// and at rest sleeping through frames) over a still scene of a backdrop, 300 sprites and 50 texts.
// Prints the share of one core used, over the whole process (SDL's and Mesa's threads included).
//   bench_idle [--renderer gpu|software] [--seconds S] [--sprites N] [--texts N] [--assets DIR]
#include "app/FrameDriver.h"
#include "app/desktop/DesktopStartup.h"
#include "engine/Engine.h"
#include "engine/drawing/SpriteView.h"
#include "engine/drawing/WorldText.h"
#include "platform/sdl/SdlWindow.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

// Measures the processor time a resting scene uses against the wall clock. main reads the options,
// builds the scene through the engine and runs a step function that takes one frame from input to
// the wait for the next. After some untimed steps it notes the frame counters and the processor
// time, repeats the step for the chosen seconds and prints the differences. The wait is part of
// each step, so the sleep between frames counts as wall time.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

int spriteCount = 300;
int textCount = 50;
double stopAtSeconds = 0.0; ///< game time at which the still scene ends the run

/// Ends the run once the game's clock reaches stopAtSeconds.
class StopAt final : public Component {
  public:
    void update() override {
        if (engine().time() >= stopAtSeconds) engine().quit();
    }
};

void buildStillScene(Engine& engine) {
    SceneObject& camera = engine.createObject("Main Camera");
    camera.tag = "MainCamera";
    camera.setLocalPosition({0.0f, 0.0f, -10.0f});
    camera.addComponent<Camera>();
    camera.addComponent<StopAt>();
    auto& back = engine.createObject("Backdrop").addComponent<SpriteView>();
    back.sprite = engine.assets().sprite("art/intro/background");
    back.sortingLayer = "Background";
    std::vector<SpritePtr> numbers = engine.assets().spritesIn("Numbers");
    for (int i = 0; i < spriteCount; ++i) {
        SceneObject& tile = engine.createObject("tile" + std::to_string(i));
        tile.setLocalPosition(
            {-3.5f + static_cast<float>(i % 15) * 0.5f, -6.0f + static_cast<float>(i / 15) * 0.6f, 0.0f});
        tile.setLocalScale(Vec3(0.45f));
        tile.addComponent<SpriteView>().sprite = numbers[static_cast<std::size_t>(i) % numbers.size()];
    }
    for (int i = 0; i < textCount; ++i) {
        SceneObject& label = engine.createObject("label" + std::to_string(i));
        label.setLocalPosition(
            {-2.0f + static_cast<float>(i % 2) * 4.0f, -6.0f + static_cast<float>(i / 2) * 0.5f, 0.0f});
        auto& text = label.addComponent<WorldText>();
        text.text = "Level " + std::to_string(i);
        text.fontPixels = 30.0f;
    }
}

} // namespace

int main(int argc, char** argv) {
    WindowOptions options;
    options.assetsRoot = "assets";
    double seconds = 5.0;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--renderer") options.renderer = value;
        if (flag == "--seconds") seconds = std::stod(value);
        if (flag == "--assets") options.assetsRoot = value;
        if (flag == "--sprites") spriteCount = std::stoi(value);
        if (flag == "--texts") textCount = std::stoi(value);
    }
    DesktopStartup startup; // the game's own start-up settings, before the window
    options.videoStarted = [&startup] { startup.videoStarted(); };
    SdlWindow window;
    std::string error;
    if (!window.open(options, error)) {
        std::fprintf(stderr, "bench_idle: %s\n", error.c_str());
        return 1;
    }
    PreferenceStore store;
    AssetLoader assets(options.assetsRoot);
    SceneList scenes;
    scenes.add(SceneEntry{0, {"still"}, buildStillScene});
    const EngineServices services{&window.platform(), &window.audio(), &store, &assets};
    FrameDriver driver(window, [&] { return std::make_unique<Engine>(EngineConfig{}, services, scenes); });
    constexpr int kSettleFrames = 30; // the first frames draw; then the scene is at rest
    stopAtSeconds = 1e9;
    driver.boot();
    for (int i = 0; i < kSettleFrames; ++i) {
        InputFrame input;
        if (!window.readInput(input) || !driver.frame(input)) break;
    }

    Engine& engine = driver.engine();
    stopAtSeconds = engine.time() + seconds;
    long long shownBefore = window.framesShown();
    long long framesBefore = engine.frame();
    double cpuBefore = cpuSeconds();
    auto begin = std::chrono::steady_clock::now();
    driver.play(); // until the still scene's clock says stop
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    double cpu = cpuSeconds() - cpuBefore;
    std::printf("%d sprites, %d texts, renderer %s: %lld frames in %.2f s (%.1f per second), %lld presented, "
                "CPU %.2f %% of one core\n",
                spriteCount, textCount, window.rendererName().c_str(), engine.frame() - framesBefore, wall,
                static_cast<double>(engine.frame() - framesBefore) / wall, window.framesShown() - shownBefore,
                100.0 * cpu / wall);
    return 0;
}
