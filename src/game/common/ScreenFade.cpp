/*
 * Runs each screen fade as a routine that moves the overlay's alpha a step per frame until it
 * passes a bound. The public calls and the animation events only start these routines, which share
 * one overlay and one input blocker. Without an overlay the loops are skipped, but the swap or
 * scene load still happens.
 */
#include "game/common/ScreenFade.h"

#include "engine/Engine.h"
#include "engine/drawing/SpriteView.h"

bool ScreenFade::swapDone = false;

void ScreenFade::swapInTheDark(SceneObject* hidden, SceneObject* shown) {
    startRoutine(swapSteps({hidden, shown}));
}

void ScreenFade::lighten() { startRoutine(lightenSteps(0.0f)); }

void ScreenFade::lighten(float a) { startRoutine(lightenSteps(a)); }

void ScreenFade::darkenAndLoad(int index) { startRoutine(darkenSteps(index)); }

void ScreenFade::blockInput(bool b) {
    if (inputBlocker) inputBlocker->setEnabled(b);
}

// Without an overlay there is nothing to fade: every fade ends at once (the loops test for it).
float ScreenFade::alpha() const { return overlay->color.a; }

void ScreenFade::addAlpha(float amount) { overlay->color.a += amount; }

Routine ScreenFade::swapSteps(std::array<SceneObject*, 2> arg) {
    SceneObject* curent = arg[0];
    SceneObject* destination = arg[1];
    swapDone = false;
    if (inputBlocker) inputBlocker->setEnabled(true);
    // From alpha 0 at 2 units a second and 0.25 s frames, the steps give 0.5, 1.0 and 1.5: exactly
    // 1 still passes the test, so the loop ends above it.
    while (overlay && alpha() <= 1.0f) {
        addAlpha(alphaPerSecond * deltaTime());
        co_await nextFrame();
    }
    if (curent) curent->setActive(false);
    if (destination) destination->setActive(true);
    // The swapped objects get a frame at full dark before the first lightening step.
    co_await nextFrame();
    while (overlay && alpha() >= 0.0f) {
        addAlpha(-alphaPerSecond * deltaTime());
        co_await nextFrame();
    }
    if (inputBlocker) inputBlocker->setEnabled(false);
    swapDone = true;
}

Routine ScreenFade::lightenSteps(float a) {
    // Input opens as the fade begins, not when it ends.
    blockInput(false);
    while (overlay && alpha() >= a) {
        addAlpha(-alphaPerSecond * deltaTime());
        co_await nextFrame();
    }
}

Routine ScreenFade::darkenSteps(int index) {
    while (overlay && alpha() <= 1.0f) {
        addAlpha(alphaPerSecond * deltaTime());
        co_await nextFrame();
    }
    engine().loadScene(index);
}

void ScreenFade::registerAnimationEvents(AnimationEvents& events) {
    // The clip's float is the alpha bound to lighten to, not a speed.
    events.add("f_StarScene", [this](const AnimationEvent& event) { lighten(event.floatParameter); });
    events.add("f_EndLvl", this, &ScreenFade::darkenAndLoad);
    events.add("f_SetBoxCollOn", [this](const AnimationEvent& event) { blockInput(event.intParameter != 0); });
}
