// Switches a particle effect's object on when asked (an effect plays when its object becomes active).
#pragma once

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Component.h"

class ParticleSwitch final : public Component, public AnimationEventReceiver {
public:
    void registerAnimationEvents(AnimationEvents& events) override;

    SceneObject* particle = nullptr;

    void switchOn();
};
