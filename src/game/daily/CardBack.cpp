#include "game/daily/CardBack.h"

#include "engine/Engine.h"
#include "game/common/C_Sound.h"

#include <utility>

namespace daily {

void CardBack::update() {
    if (!engine().input().backDown || !onBack) return;
    C_Sound::playEffect(C_Sound::Effect::backBlip);
    std::exchange(onBack, {})();
}

} // namespace daily
