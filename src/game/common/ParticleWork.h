// Switches a particle effect's object on when asked (an effect plays when its object becomes active).
#pragma once

#include "engine/AnimationEvents.h"
#include "engine/Component.h"

class ParticleWork final : public Component, public AnimationEventReceiver {
public:
    void registerAnimationEvents(AnimationEvents& events) override;

    SceneObject* particle1 = nullptr;

    void ParticleAction();
};
