#include "game/common/ParticleLifwTime.h"

#include "engine/ParticleEffect.h"
#include "engine/SceneObject.h"

void ParticleLifwTime::start() {
    auto* effect = getComponent<ParticleEffect>();
    if (!effect) return;
    invoke(&ParticleLifwTime::Kill, effect->duration());
}

void ParticleLifwTime::Kill() { object().destroy(); }
