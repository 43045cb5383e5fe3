/*
 * Lets an animation event or a direct call activate particle1; a null particle1 is ignored.
 */
#include "game/common/ParticleWork.h"

#include "engine/core/SceneObject.h"

void ParticleWork::ParticleAction() {
    if (particle1) particle1->setActive(true);
}

void ParticleWork::registerAnimationEvents(AnimationEvents& events) {
    events.add("ParticleAction", this, &ParticleWork::ParticleAction);
}
