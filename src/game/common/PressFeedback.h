// Press feedback of a screen UI button: a little smaller while held (all three axes at 0.93), or for
// 0.13 s when clicked (x and y at 0.93). Both end at exactly (1, 1, 1), whatever the scale was before.
#pragma once

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Component.h"

class PressFeedback final : public Component, public AnimationEventReceiver {
public:
    void registerAnimationEvents(AnimationEvents& events) override;

    void start() override;

    /// The click pulse: starts pulseSteps.
    void pulse();
    Routine pulseSteps();
    /// The held press; returns this component.
    PressFeedback* press();
    void release();
};
