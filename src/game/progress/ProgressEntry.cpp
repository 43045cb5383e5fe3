/*
 * Checks each frame for a press on its own object, then leaves the wait and the scene load to a
 * routine so that update returns at once.
 */
#include "game/progress/ProgressEntry.h"

#include "engine/Engine.h"
#include "game/common/SceneIndex.h"
#include "game/common/SoundPlayer.h"

namespace {
constexpr float kPickDistance = 50.0f;
constexpr float kOpenDelay = 0.3f;
} // namespace

void ProgressEntry::update() {
    if (!engine().input().pointerDown) return;
    auto hit = engine().pick(engine().input().pointer, kPickDistance);
    // Compares identity, so a hit on a child object does not count.
    if (!hit || &hit->object() != &object()) return;
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::click);
    startRoutine(open());
}

Routine ProgressEntry::open() {
    co_await seconds(kOpenDelay);
    engine().loadScene(scene::Progress);
}
