// The intro's timer: shows the intro for three seconds, then loads the main menu (scene 1).
#pragma once

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Component.h"

class IntroTimer final : public Component, public AnimationEventReceiver {
public:
    void registerAnimationEvents(AnimationEvents& events) override;

    void start() override;

    Routine waitThenLoad();
    /// Skips the wait: loads the main menu at once.
    void loadMenuNow();
};
