// The screen UI's cost per frame, headless: a canvas with 200 labels (and a few buttons and images) and
// 20 animation controllers running looping clips on its panels. Prints the update cost of a frame at
// rest, of a frame with a press (hit testing every panel), and of collecting the draw list.
// Target: under 100 microseconds per frame to update.
#include "engine/Engine.h"
#include "engine/animation/AnimationController.h"
#include "engine/core/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "platform/headless/HeadlessPlatform.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

// Times a screen of 20 animated rows, each with a button, a background and ten labels, without
// opening a window. buildScene makes the rows and lets them share one looping clip, whose event
// raises the counter below. main warms the engine up, then passes three kinds of work to
// microsecondsPer: frames at rest, frames with pointer input and draw list collection. The two
// update figures also decide the exit code.
int pulses = 0; ///< animation events run

void buildScene(Engine& engine) {
    SceneObject& ui = engine.createObject("UI");
    ui.addComponent<Canvas>();
    AnimationClip pulse;
    pulse.loop = true;
    pulse.scale("", {{0.0f, Vec3(1)}, {0.5f, Vec3(1.1f, 1.1f, 1)}, {1.0f, Vec3(1)}});
    pulse.alpha("Background", {{0.0f, 1.0f}, {1.0f, 0.5f}});
    pulse.keys("Title", AnimatedProperty::PositionY, {{0.0f, 0.0f}, {1.0f, 10.0f}});
    pulse.event(0.5f, "f_Pulse");
    // One read-only clip serves all 20 controllers, so it must be complete before this copy is
    // made: later changes to pulse would not reach it.
    auto clip = std::make_shared<const AnimationClip>(pulse);
    for (int row = 0; row < 20; ++row) {
        SceneObject& panel = engine.createObject("Row" + std::to_string(row), &ui);
        Panel& rect = panel.addComponent<Panel>();
        rect.setAnchor({0.5f, 1.0f});
        rect.pivot = {0.5f, 1.0f};
        // Rows are 64 apart and 60 high, which leaves a gap of 4 between them; the pointer
        // positions in main rely on both numbers.
        rect.anchoredPosition = {0.0f, -64.0f * static_cast<float>(row)};
        rect.size = {760.0f, 60.0f};
        SceneObject& background = engine.createObject("Background", &panel);
        background.addComponent<Panel>().stretch();
        background.addComponent<UiImage>().color = {0.2f, 0.3f, 0.6f, 1.0f};
        panel.addComponent<Button>();
        for (int column = 0; column < 10; ++column) {
            // The clip animates "Title" and "Background" by name, so the names given to these
            // children must match its tracks. Only the first column is a title.
            SceneObject& cell = engine.createObject(column == 0 ? "Title" : "Cell", &panel);
            Panel& cellRect = cell.addComponent<Panel>();
            // The anchors sit in the middle of ten equal parts, from 0.05 to 0.95. A part is 76
            // wide in a row of 760, so cells of 70 do not overlap.
            cellRect.setAnchor({0.05f + 0.1f * static_cast<float>(column), 0.5f});
            cellRect.size = {70.0f, 50.0f};
            TextLabel& label = cell.addComponent<TextLabel>();
            label.text = "Step : " + std::to_string(row * 10 + column);
            label.fontSize = 24.0f;
        }
        AnimationController& animator = panel.addComponent<AnimationController>();
        animator.addState("Pulse", clip);
        animator.events().add("f_Pulse", [](const AnimationEvent&) { ++pulses; });
    }
}

// Reads the clock only around the whole batch, so its own cost is spread over count calls. The
// step receives the call's index, and count must not be zero.
template <class Step> double microsecondsPer(int count, Step step) {
    auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) step(i);
    auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - begin).count() / count;
}

} // namespace

int main() {
    HeadlessPlatform platform;
    SilentAudio audio;
    PreferenceStore store;
    AssetLoader assets("assets");
    SceneList scenes;
    scenes.add({0, {"Bench"}, buildScene});
    Engine engine(EngineConfig{}, EngineServices{&platform, &audio, &store, &assets}, scenes);
    engine.boot();

    const int frames = 5000;
    InputFrame rest;
    for (int i = 0; i < 120; ++i) engine.runFrame(rest); // warm up
    double atRest = microsecondsPer(frames, [&](int) {
        engine.runFrame(rest);
        // Draining belongs to the timed work, and it keeps events from piling up over thousands of
        // frames.
        engine.drainEvents();
    });
    double pressing = microsecondsPer(frames, [&](int i) {
        InputFrame input;
        // Aims at the middle of a row, counted down from a height of 1280: for row 3 that is 1280
        // - 30 - 192 = 1058.
        input.pointer = {400.0f, 1280.0f - 30.0f - 64.0f * static_cast<float>(i % 20)};
        // Even calls press and odd calls release, and the row moves on with each call.
        input.pointerDown = i % 2 == 0;
        input.pointerUp = i % 2 == 1;
        input.pointerHeld = input.pointerDown;
        engine.runFrame(input);
        engine.drainEvents();
    });
    DrawList list;
    double drawing = microsecondsPer(frames, [&](int) { engine.collectDrawList(list); });

    std::printf("bench_ui: 200 labels, 20 buttons, 20 images, 20 animation controllers\n");
    std::printf("  update, frame at rest:          %7.2f us/frame (target < 100)\n", atRest);
    std::printf("  update, frame with press/release: %5.2f us/frame (target < 100)\n", pressing);
    std::printf("  draw list (%zu screen items):    %7.2f us/frame\n", list.screen.size(), drawing);
    std::printf("  (%d animation events ran)\n", pulses);
    // A non-zero exit code tells a calling script that an update figure missed its target; the
    // draw list time has no limit.
    return atRest < 100.0 && pressing < 100.0 ? 0 : 1;
}
