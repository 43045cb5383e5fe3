/*
 * Loads the main menu once the wait begun in start is over, or as soon as the animation event
 * "f_Next" asks for it.
 */
#include "game/menu/IntroTimer.h"

#include "engine/Engine.h"
#include "game/common/SceneIndex.h"

namespace {
constexpr float kIntroSeconds = 3.0f;
} // namespace

void IntroTimer::start() { startRoutine(waitThenLoad()); }

Routine IntroTimer::waitThenLoad() {
    co_await seconds(kIntroSeconds);
    engine().loadScene(scene::MainMenu);
}

void IntroTimer::loadMenuNow() { engine().loadScene(scene::MainMenu); }

void IntroTimer::registerAnimationEvents(AnimationEvents& events) { events.add("f_Next", this, &IntroTimer::loadMenuNow); }
