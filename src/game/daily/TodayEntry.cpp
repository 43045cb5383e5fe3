/*
 * Each frame the entry follows growsWith's scale, switches its own hit area and looks for a press
 * on itself. A press starts a delayed routine that hands over to TodayRun::open, with the main
 * menu as the scene to return to.
 */
#include "game/daily/TodayEntry.h"

#include "engine/Engine.h"
#include "game/common/SceneIndex.h"
#include "game/common/SoundPlayer.h"
#include "game/daily/TodayRun.h"

namespace daily {

namespace {
constexpr float kPickDistance = 50.0f;
constexpr float kOpenDelay = 0.3f;
} // namespace

void TodayEntry::update() {
    if (growsWith) object().setLocalScale(growsWith->localScale());
    auto* area = object().getComponent<HitArea>();
    // Set before the pick below, so a press in the same frame already meets the area's new state.
    if (area && coveredWhile) area->setEnabled(!coveredWhile->enabled());
    if (opening_ || !engine().input().pointerDown) return;
    auto hit = engine().pick(engine().input().pointer, kPickDistance);
    if (!hit || &hit->object() != &object()) return;
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::click);
    // Blocks further presses during the delay, which would each start another routine.
    opening_ = true;
    startRoutine(open());
}

Routine TodayEntry::open() {
    co_await seconds(kOpenDelay);
    // Cleared before opening, because a finished day shows a card without leaving the scene and
    // the entry must take presses again.
    opening_ = false;
    TodayRun::open(engine(), scene::MainMenu, buildCard);
}

} // namespace daily
