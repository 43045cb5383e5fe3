// Engine frame cost: 1,000 objects, each with one per-frame component and one routine waiting a frame.
// Prints the mean cost of a frame in microseconds (Release build).
#include "engine/Engine.h"

#include <chrono>
#include <cstdio>

namespace {

// Gives the engine a fixed load of 1,000 objects and times whole frames of it without a window or
// other services. Each object is driven twice a frame: its update turns it by the frame time, and
// the routine begun in start changes its scale and then waits for the next frame.
class Spinner final : public Component {
public:
    float angle = 0.0f;
    void start() override { startRoutine(pulse()); }
    void update() override {
        angle += 90.0f * deltaTime();
        object().setLocalEuler({0.0f, 0.0f, angle});
    }

private:
    Routine pulse() {
        for (;;) {
            // The scale steps with the frame number, from 1.000 to 1.009, and starts over every
            // ten frames.
            object().setLocalScale(Vec3(1.0f + 0.001f * static_cast<float>(engine().frame() % 10)));
            co_await nextFrame();
        }
    }
};

} // namespace

int main() {
    SceneList scenes;
    scenes.add({0, {"Bench"}, [](Engine& engine) {
                    for (int i = 0; i < 1000; ++i) {
                        SceneObject& object = engine.createObject("spinner");
                        object.setLocalPosition({static_cast<float>(i % 40) * 0.2f - 4.0f,
                                                 static_cast<float>(i / 40) * 0.5f - 6.0f, 0.0f});
                        object.addComponent<Spinner>();
                    }
                }});
    Engine engine(EngineConfig{}, EngineServices{}, scenes);
    engine.boot();
    InputFrame input;
    // These frames stay outside the timing, so that start-up work such as beginning the routines
    // does not raise the mean.
    for (int i = 0; i < 60; ++i) engine.runFrame(input); // warm up
    const int frames = 3000;
    auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) engine.runFrame(input);
    auto end = std::chrono::steady_clock::now();
    double micros = std::chrono::duration<double, std::micro>(end - begin).count() / frames;
    std::printf("engine frame, 1000 objects with a component and a routine each: %.1f us per frame (target < 50)\n",
                micros);
    return 0;
}
