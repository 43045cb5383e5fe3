/*
 * Schedules the object's removal at start, after the effect's duration; an object without an
 * effect is never scheduled.
 */
#include "game/common/ParticleLifetime.h"

#include "engine/core/SceneObject.h"
#include "engine/drawing/ParticleEffect.h"

void ParticleLifetime::start() {
    auto* effect = getComponent<ParticleEffect>();
    if (!effect) return;
    invoke(&ParticleLifetime::removeObject, effect->duration());
}

void ParticleLifetime::removeObject() { object().destroy(); }
