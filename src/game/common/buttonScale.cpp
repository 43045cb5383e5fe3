/*
 * Writes the object's scale directly. A held press stays until f_buttonUp, while a click runs a
 * routine that restores the scale itself after a wait.
 */
#include "game/common/buttonScale.h"

#include "engine/core/SceneObject.h"

namespace {
constexpr float kPressed = 0.93f;
constexpr float kPulseSeconds = 0.13f;
} // namespace

void buttonScale::start() { object().setLocalScale(Vec3(1.0f)); }

void buttonScale::buttonClick() { startRoutine(presScele()); }

Routine buttonScale::presScele() {
    object().setLocalScale({kPressed, kPressed, 1.0f});
    // The routine pauses here while frames go on, which is what makes the smaller size visible.
    co_await seconds(kPulseSeconds);
    object().setLocalScale(Vec3(1.0f));
}

buttonScale* buttonScale::f_ButtonDown() {
    object().setLocalScale(Vec3(kPressed));
    return this;
}

void buttonScale::f_buttonUp() { object().setLocalScale(Vec3(1.0f)); }

void buttonScale::registerAnimationEvents(AnimationEvents& events) {
    events.add("buttonClick", this, &buttonScale::buttonClick);
    events.add("f_buttonUp", this, &buttonScale::f_buttonUp);
}
