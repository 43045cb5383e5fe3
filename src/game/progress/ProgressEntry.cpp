/*
 * Watches for a press on its own object, then lets a routine wait before it loads the progress
 * scene.
 */
#include "game/progress/ProgressEntry.h"

#include "engine/Engine.h"
#include "game/common/C_Sound.h"
#include "game/common/SceneIndex.h"

namespace {
constexpr float kPickDistance = 50.0f;
constexpr float kOpenDelay = 0.3f;
} // namespace

void ProgressEntry::update() {
    if (!engine().input().pointerDown) return;
    auto hit = engine().pick(engine().input().pointer, kPickDistance);
    // A press counts only when the pick returns this very object.
    if (!hit || &hit->object() != &object()) return;
    C_Sound::playEffect(C_Sound::Effect::click);
    startRoutine(c_Open());
}

Routine ProgressEntry::c_Open() {
    co_await seconds(kOpenDelay);
    engine().loadScene(scene::Progress);
}
