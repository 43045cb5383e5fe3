/*
 * Schedules Kill after the effect's duration; without a ParticleEffect the object is never
 * scheduled for removal here.
 */
#include "game/common/ParticleLifwTime.h"

#include "engine/core/SceneObject.h"
#include "engine/drawing/ParticleEffect.h"

void ParticleLifwTime::start() {
    auto* effect = getComponent<ParticleEffect>();
    if (!effect) return;
    invoke(&ParticleLifwTime::Kill, effect->duration());
}

void ParticleLifwTime::Kill() { object().destroy(); }
