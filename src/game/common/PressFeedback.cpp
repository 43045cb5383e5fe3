/*
 * Shrinks a button by writing its object's local scale, either as a timed pulse or as a press held
 * until release. Animation clips can trigger the pulse and the release, but not the press.
 */
#include "game/common/PressFeedback.h"

#include "engine/core/SceneObject.h"

namespace {
constexpr float kPressed = 0.93f;
constexpr float kPulseSeconds = 0.13f;
} // namespace

void PressFeedback::start() { object().setLocalScale(Vec3(1.0f)); }

void PressFeedback::pulse() { startRoutine(pulseSteps()); }

Routine PressFeedback::pulseSteps() {
    object().setLocalScale({kPressed, kPressed, 1.0f});
    co_await seconds(kPulseSeconds);
    object().setLocalScale(Vec3(1.0f));
}

PressFeedback* PressFeedback::press() {
    object().setLocalScale(Vec3(kPressed));
    return this;
}

// Does not stop a running pulse, which later just sets the same full scale again.
void PressFeedback::release() { object().setLocalScale(Vec3(1.0f)); }

void PressFeedback::registerAnimationEvents(AnimationEvents& events) {
    events.add("buttonClick", this, &PressFeedback::pulse);
    events.add("f_buttonUp", this, &PressFeedback::release);
}
