/*
 * Every fade is a routine that tests the overlay's alpha against its bound, moves it by alfa times
 * the frame time and waits a frame. A swap chains two such fades, exchanging the objects between
 * them; a scene end runs one fade and then loads.
 */
#include "game/common/C_Zatemnenie.h"

#include "engine/Engine.h"
#include "engine/drawing/SpriteView.h"

bool C_Zatemnenie::darkEnd = false;

void C_Zatemnenie::f_zatemnenie(SceneObject* _curent, SceneObject* _destination) {
    startRoutine(_zatemnenie({_curent, _destination}));
}

void C_Zatemnenie::f_StarScene() { startRoutine(c_StartScene(0.0f)); }

void C_Zatemnenie::f_StarScene(float a) { startRoutine(c_StartScene(a)); }

void C_Zatemnenie::f_EndLvl(int index) { startRoutine(c_EndScene(index)); }

void C_Zatemnenie::f_SetBoxCollOn(bool b) {
    if (ms_BoxColl) ms_BoxColl->setEnabled(b);
}

// Without an overlay there is nothing to fade: every fade ends at once (the loops test for it).
float C_Zatemnenie::alpha() const { return msr_spriterend->color.a; }

void C_Zatemnenie::addAlpha(float amount) { msr_spriterend->color.a += amount; }

Routine C_Zatemnenie::_zatemnenie(std::array<SceneObject*, 2> arg) {
    SceneObject* curent = arg[0];
    SceneObject* destination = arg[1];
    darkEnd = false;
    if (ms_BoxColl) ms_BoxColl->setEnabled(true);
    // Exactly 1 still passes the test, so the loop ends only above it: from 0.9 in steps of 0.2 it
    // stops at 1.1.
    while (msr_spriterend && alpha() <= 1.0f) {
        addAlpha(alfa * deltaTime());
        co_await nextFrame();
    }
    if (curent) curent->setActive(false);
    if (destination) destination->setActive(true);
    // The shown object gets one frame under the dark overlay before the lightening starts.
    co_await nextFrame();
    while (msr_spriterend && alpha() >= 0.0f) {
        addAlpha(-alfa * deltaTime());
        co_await nextFrame();
    }
    if (ms_BoxColl) ms_BoxColl->setEnabled(false);
    darkEnd = true;
}

Routine C_Zatemnenie::c_StartScene(float a) {
    // The blocker goes off before the fade, so it no longer stops picks while the scene is still
    // lightening.
    f_SetBoxCollOn(false);
    while (msr_spriterend && alpha() >= a) {
        addAlpha(-alfa * deltaTime());
        co_await nextFrame();
    }
}

Routine C_Zatemnenie::c_EndScene(int index) {
    while (msr_spriterend && alpha() <= 1.0f) {
        addAlpha(alfa * deltaTime());
        co_await nextFrame();
    }
    engine().loadScene(index);
}

void C_Zatemnenie::registerAnimationEvents(AnimationEvents& events) {
    // The lambda picks the overload that takes a float, which the bare method name would leave
    // ambiguous.
    events.add("f_StarScene", [this](const AnimationEvent& event) { f_StarScene(event.floatParameter); });
    events.add("f_EndLvl", this, &C_Zatemnenie::f_EndLvl);
    events.add("f_SetBoxCollOn", [this](const AnimationEvent& event) { f_SetBoxCollOn(event.intParameter != 0); });
}
