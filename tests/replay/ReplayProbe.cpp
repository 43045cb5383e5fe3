// A test program on the real command line, with a probe scene that writes the engine's timing to the
// trace: when routines resume, in which order, what ends them, and what the seeded draws give; and a
// "Store" scene that stores values every frame, for the kill loop (tools/kill_loop.sh).
#include "app/desktop/App.h"
#include "engine/Engine.h"
#include "game/progress/Progress.h"

#include <cstdio>
#include <string>
#include <unistd.h>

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

/// Each frame stores "counter" = n and "k<n % 50>" = n and "half" = n / 2, going on from the stored counter,
/// and finishes a numbers round of step n (so the history gains round n and "NumbersBest" = n); every
/// tenth round also finishes a set of the day, whose points are the round's step % 101.
/// Once a frame's saves are done (nothing is pending at the next update) it says "saved n" on stderr, at
/// once and unbuffered, so a killer knows which values and rounds must be in the files.
class StoreProbe final : public Component {
public:
    static constexpr int kRoundsPerSet = 10;
    void update() override {
        Preferences& prefs = engine().prefs();
        const int n = prefs.getInt("counter", 0);
        if (n > 0 && !engine().preferenceStore().dirty() && !engine().historyStore().dirty()) {
            char line[32];
            const int length = std::snprintf(line, sizeof line, "saved %d\n", n);
            if (::write(2, line, static_cast<std::size_t>(length)) < 0) return;
        }
        prefs.setInt("counter", n + 1);
        std::string key = std::to_string((n + 1) % 50);
        key.insert(key.begin(), 'k');
        prefs.setInt(key, n + 1);
        prefs.setFloat("half", static_cast<float>(n + 1) * 0.5f);
        // A kill between the history's save and the preferences' leaves the history one round ahead.
        const auto& rounds = progress::history(engine()).rounds();
        if (rounds.empty() || rounds.back().result < n + 1) {
            progress::roundFinished(engine(), progress::Game::Numbers, n + 1);
            // Every tenth round also ends a set of the day, kept in the same frame as a set's last game.
            if ((n + 1) % kRoundsPerSet == 0)
                progress::setFinished(engine(), {"2027-02-01", {"Number"}, {(n + 1) % 101}});
        } else
            progress::stepReached(engine(), progress::Game::Numbers, n + 1);
    }
};

SceneList probeScenes(const GameSettings&) {
    SceneList scenes;
    scenes.add({0, {"Probe"}, [](Engine& engine) {
                    SceneObject& other = engine.createObject("other");
                    other.addComponent<Idle>();
                    auto& probe = engine.createObject("probe").addComponent<TimingProbe>();
                    probe.other = other.getComponent<Idle>();
                }});
    scenes.add({1, {"Store"}, [](Engine& engine) { engine.createObject("store").addComponent<StoreProbe>(); }});
    return scenes;
}

} // namespace

int main(int argc, char** argv) { return app::run(argc, argv, app::SceneSource{probeScenes, [] {}}); }
