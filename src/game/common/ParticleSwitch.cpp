/*
 * Lets an animation clip activate the particle object through the event "ParticleAction"; without
 * a particle nothing happens.
 */
#include "game/common/ParticleSwitch.h"

#include "engine/core/SceneObject.h"

void ParticleSwitch::switchOn() {
    if (particle) particle->setActive(true);
}

void ParticleSwitch::registerAnimationEvents(AnimationEvents& events) {
    events.add("ParticleAction", this, &ParticleSwitch::switchOn);
}
