#include "game/progress/ProgressEntry.h"

#include "engine/Engine.h"
#include "game/common/C_Sound.h"

namespace {
constexpr int kEffectClick = 10;
constexpr float kPickDistance = 50.0f;
constexpr float kOpenDelay = 0.3f;
} // namespace

void ProgressEntry::update() {
    if (!engine().input().pointerDown) return;
    auto hit = engine().pick(engine().input().pointer, kPickDistance);
    if (!hit || &hit->object() != &object()) return;
    C_Sound::playEffect(kEffectClick);
    startRoutine(c_Open());
}

Routine ProgressEntry::c_Open() {
    co_await seconds(kOpenDelay);
    engine().loadScene(kScene);
}
