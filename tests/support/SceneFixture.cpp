/*
 * Drives an engine in process for tests: input calls turn world points, object names or key names
 * into input frames, and each of those passes through runWith, which runs one engine frame and
 * then collects the engine's events. The queries read only that collected list, so they see what
 * has happened since the last clearing. The pointer position and the held state are kept between
 * calls, so a press lasts across plain frames until a release. While a script is being recorded,
 * runWith also turns the key presses and the idle frames between them into script lines.
 */
#include "support/SceneFixture.h"

#include "app/PressPoint.h"
#include "engine/focus/KeyNames.h"

#include <gtest/gtest.h>

#include <cmath>

#ifndef TEST_ASSETS
// A relative fallback, so it is found only when the tests run from the folder that holds it.
#define TEST_ASSETS "assets"
#endif

SceneFixture::SceneFixture(std::function<void(Engine&)> build, std::uint64_t seed) : assets_(TEST_ASSETS) {
    SceneList scenes;
    // An empty std::function throws when called, so a missing builder becomes one that builds
    // nothing.
    scenes.add({0, {"Test"}, build ? build : [](Engine&) {}});
    EngineConfig config;
    config.seed = seed;
    // The engine is given pointers to the fixture's own members; these are declared before
    // engine_, so they outlive it.
    engine_ = std::make_unique<Engine>(config, EngineServices{&platform_, &audio_, &store_, &assets_}, scenes);
    engine_->boot();
    drain();
}

SceneFixture::SceneFixture(SceneList scenes, std::uint64_t seed, bool bootNow, double frameSeconds)
    : assets_(TEST_ASSETS) {
    EngineConfig config;
    config.seed = seed;
    config.frameSeconds = frameSeconds;
    engine_ = std::make_unique<Engine>(config, EngineServices{&platform_, &audio_, &store_, &assets_},
                                       std::move(scenes));
    if (bootNow) engine_->boot();
    drain();
}

SceneFixture::~SceneFixture() = default;

void SceneFixture::drain() {
    for (auto& event : engine_->drainEvents()) events_.push_back(std::move(event));
}

void SceneFixture::runWith(InputFrame input) {
    // The fixture's held state overrides whatever the caller put in the frame, so held_ must be
    // set before this call.
    input.pointerHeld = held_;
    if (script_) {
        if (input.pointerDown || input.pointerUp || input.backDown) ADD_FAILURE() << "a script of keys has no touches";
        if (!input.key.any()) {
            // Idle frames are only counted here; they become one line when the next key or
            // endScript comes.
            ++idleFrames_;
        } else if (input.key.down) {
            // The idle frames came before this key, so their line has to be written first: 30 idle
            // frames and then Enter give "frames 30", "key Enter".
            endScript();
            const bool pad = input.key.pad != PadButton::None;
            *script_ += (pad ? "pad " : input.key.shift ? "key Shift+" : "key ") + keyName(input.key) + "\n";
        }
    }
    engine_->runFrame(input);
    drain();
}

void SceneFixture::frames(int count) {
    for (int i = 0; i < count; ++i) runWith(InputFrame{false, false, held_, pointer_, false, {}});
}

void SceneFixture::wait(double seconds) {
    // The small subtraction keeps a rounding error from adding a frame: 30.000000001 frames gives
    // 30, while 30.6 still gives 31.
    int count = static_cast<int>(std::ceil(seconds / engine_->frameSeconds() - 1e-6));
    frames(count);
}

bool SceneFixture::runUntil(const std::function<bool()>& done, double maxSeconds) {
    int limit = static_cast<int>(std::ceil(maxSeconds / engine_->frameSeconds()));
    for (int i = 0; i < limit; ++i) {
        // Asked before each frame, so a condition that already holds runs no frames.
        if (done()) return true;
        frames(1);
    }
    // Asked once more, for what the last frame changed.
    return done();
}

void SceneFixture::aimAt(float x, float y) {
    // The point is converted once, on the plane z = 0; if the view moves later, the pointer stays
    // at the same screen position.
    Vec3 screen = engine_->worldToScreen({x, y, 0.0f});
    pointer_ = {screen.x, screen.y};
}

void SceneFixture::down(float x, float y) {
    aimAt(x, y);
    held_ = true;
    runWith(InputFrame{true, false, true, pointer_, false, {}});
}

void SceneFixture::up(float x, float y) {
    aimAt(x, y);
    held_ = false;
    runWith(InputFrame{false, true, false, pointer_, false, {}});
}

void SceneFixture::move(float x, float y) {
    aimAt(x, y);
    runWith(InputFrame{false, false, held_, pointer_, false, {}});
}

void SceneFixture::click(float x, float y) {
    aimAt(x, y);
    // Press and release fall in the same frame, so nothing is held when it ends.
    held_ = false;
    runWith(InputFrame{true, true, false, pointer_, false, {}});
}

void SceneFixture::tap(float x, float y) {
    down(x, y);
    up(x, y);
}

void SceneFixture::press(const std::string& name) {
    std::optional<Vec2> point = pressPoint(*engine_, name);
    if (!point) {
        ADD_FAILURE() << "no active object named \"" << name << "\"";
        return;
    }
    // Already a screen point, so it doesn't go through aimAt.
    pointer_ = *point;
    held_ = true;
    runWith(InputFrame{true, false, true, pointer_, false, {}});
    held_ = false;
    runWith(InputFrame{false, true, false, pointer_, false, {}});
}

void SceneFixture::back() { runWith(InputFrame{false, false, held_, pointer_, true, {}}); }

std::vector<std::string> SceneFixture::logLines() const {
    std::vector<std::string> lines;
    for (const auto& event : events_)
        if (event.type() == "log") lines.push_back(event.body.value("text", ""));
    return lines;
}

std::vector<std::string> SceneFixture::sounds() const {
    std::vector<std::string> clips;
    for (const auto& event : events_)
        if (event.type() == "sound") clips.push_back(event.body.value("clip", ""));
    return clips;
}

std::vector<std::string> SceneFixture::urls() const {
    std::vector<std::string> links;
    for (const auto& event : events_)
        if (event.type() == "url") links.push_back(event.body.value("url", ""));
    return links;
}

std::vector<int> SceneFixture::sceneLoads() const {
    std::vector<int> loads;
    for (const auto& event : events_)
        if (event.type() == "scene") loads.push_back(event.body.value("index", -1));
    return loads;
}

bool SceneFixture::hasLog(const std::string& line) const {
    for (const auto& text : logLines())
        if (text == line) return true;
    return false;
}

long long SceneFixture::frameOf(const std::string& type, const std::string& text) const {
    for (const auto& event : events_) {
        if (event.type() != type) continue;
        // The whole text must match, and fields that aren't strings are skipped.
        for (const char* field : {"text", "clip", "url", "name", "key"})
            if (event.body.contains(field) && event.body[field].is_string() && event.body[field] == text)
                return event.frame;
    }
    return -1;
}

void SceneFixture::key(const std::string& name) {
    // Key names are tried first, so a name known to both counts as a key.
    std::optional<KeyInput> input = keyNamed(name);
    if (!input) input = padButtonNamed(name);
    if (!input) {
        ADD_FAILURE() << "no key or pad button named \"" << name << "\"";
        return;
    }
    input->down = true;
    runWith(InputFrame{false, false, held_, pointer_, false, *input});
    input->down = false;
    runWith(InputFrame{false, false, held_, pointer_, false, *input});
}

std::string SceneFixture::focused() const {
    SceneObject* object = engine_->keyFocus().focusedObject();
    return object ? object->path() : std::string();
}

void SceneFixture::pressByKeys(const std::string& name, const std::string& next, const std::string& press) {
    SceneObject* target = engine_->find(name);
    if (!target) {
        ADD_FAILURE() << "no active object named \"" << name << "\"";
        return;
    }
    pressByKeys(*target, next, press);
}

void SceneFixture::pressByKeys(const SceneObject& target, const std::string& next, const std::string& press) {
    const std::string name = target.path();
    // Compares the object itself, not its path, and gives up after 64 presses; a target already in
    // focus needs none.
    for (int step = 0; step < 64 && engine_->keyFocus().focusedObject() != &target; ++step) key(next);
    if (engine_->keyFocus().focusedObject() != &target) {
        ADD_FAILURE() << "the focus never reaches \"" << name << "\" (it stays on \"" << focused() << "\")";
        return;
    }
    key(press);
}

void SceneFixture::recordScript(std::string* script) {
    // Idle frames counted so far belong to the previous script, so they are written there before
    // the switch.
    endScript();
    script_ = script;
}

void SceneFixture::endScript() {
    // Call this before reading a script that ends in idle frames; the reset count makes a second
    // call write nothing.
    if (script_ && idleFrames_ > 0) *script_ += "frames " + std::to_string(idleFrames_) + "\n";
    idleFrames_ = 0;
}
