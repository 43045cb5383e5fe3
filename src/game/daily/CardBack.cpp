/*
 * Runs the stored callback, with a blip, on the frame the back key goes down.
 */
#include "game/daily/CardBack.h"

#include "engine/Engine.h"
#include "game/common/SoundPlayer.h"

#include <utility>

namespace daily {

void CardBack::update() {
    if (!engine().input().backDown || !onBack) return;
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::backBlip);
    // Empties onBack before the call, so a second press does not run it again.
    std::exchange(onBack, {})();
}

} // namespace daily
