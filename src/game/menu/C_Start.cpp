/*
 * Two paths lead to the main menu: a routine begun in start that waits out the intro, and f_Next,
 * which an animation calls by name.
 */
#include "game/menu/C_Start.h"

#include "engine/Engine.h"
#include "game/common/SceneIndex.h"

namespace {
constexpr float kIntroSeconds = 3.0f;
} // namespace

void C_Start::start() { startRoutine(c_Start()); }

Routine C_Start::c_Start() {
    co_await seconds(kIntroSeconds);
    engine().loadScene(scene::MainMenu);
}

void C_Start::f_Next() { engine().loadScene(scene::MainMenu); }

void C_Start::registerAnimationEvents(AnimationEvents& events) { events.add("f_Next", this, &C_Start::f_Next); }
