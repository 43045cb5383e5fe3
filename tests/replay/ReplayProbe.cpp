// A test program on the real command line, with a probe scene that writes the engine's timing to the
// trace: when routines resume, in which order, what ends them, and what the seeded draws give.
#include "app/App.h"
#include "engine/Engine.h"

#include <string>

namespace {

class TimingProbe final : public Component {
public:
    Component* other = nullptr;

    void start() override {
        startRoutine(waitFor(0.5f, "half second"));
        startRoutine(waitFor(3.0f, "three seconds"));
        startRoutine(ticks("first", 2));
        startRoutine(ticks("second", 2));
        invoke([this] { engine().log("delayed call of 0"); }, 0.0f);
        other->startRoutine(otherTicks());
        engine().log("draw " + std::to_string(engine().random().range(0, 1000)));
    }
    void update() override {
        if (engine().frame() == 60 && other) {
            other->object().destroy();
            other = nullptr;
        }
        if (engine().input().pointerDown) engine().log("pointer down");
    }

private:
    Routine waitFor(float s, std::string label) {
        co_await seconds(s);
        engine().log(label);
    }
    Routine ticks(std::string label, int count) {
        for (int i = 0; i < count; ++i) {
            engine().log(label + " tick");
            co_await nextFrame();
        }
    }
    Routine otherTicks() {
        for (;;) {
            co_await seconds(0.25f);
            engine().log("other tick");
        }
    }
};

class Idle final : public Component {};

SceneList probeScenes(const GameSettings&) {
    SceneList scenes;
    scenes.add({0, {"Probe"}, [](Engine& engine) {
                    SceneObject& other = engine.createObject("other");
                    other.addComponent<Idle>();
                    auto& probe = engine.createObject("probe").addComponent<TimingProbe>();
                    probe.other = other.getComponent<Idle>();
                }});
    return scenes;
}

} // namespace

int main(int argc, char** argv) { return app::run(argc, argv, app::SceneSource{probeScenes, [] {}}); }
