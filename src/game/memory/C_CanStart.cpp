/*
 * Keeps the go-ahead flag that the start animation sets and C_Game4 polls through the static
 * Instance, and plays two clips on other events.
 */
#include "game/memory/C_CanStart.h"

#include "engine/Engine.h"

C_CanStart* C_CanStart::Instance = nullptr;

C_CanStart::~C_CanStart() {
    // An object that is no longer the registered one leaves the pointer alone.
    if (Instance == this) Instance = nullptr;
}

void C_CanStart::awake() {
    Instance = this;
}

void C_CanStart::registerAnimationEvents(AnimationEvents& events) {
    events.add("f_CanStart", this, &C_CanStart::f_CanStart);
    events.add("f_PlaySound", this, &C_CanStart::f_PlaySound);
    events.add("f_PlayLineSound", this, &C_CanStart::f_PlayLineSound);
}

void C_CanStart::f_CanStart() {
    camStart = true;
}

void C_CanStart::f_PlaySound() {
    if (blick.valid()) engine().playAtCamera(blick);
}

void C_CanStart::f_PlayLineSound() {
    if (blickLine.valid()) engine().playAtCamera(blickLine);
}
