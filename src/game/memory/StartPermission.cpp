/*
 * Turns named animation events into calls that play a clip or raise the granted flag.
 */
#include "game/memory/StartPermission.h"

#include "engine/Engine.h"

// The events are bound by these strings, so they must match the names the animation uses.
void StartPermission::registerAnimationEvents(AnimationEvents& events) {
    events.add("f_CanStart", this, &StartPermission::grant);
    events.add("f_PlaySound", this, &StartPermission::playStartClip);
    events.add("f_PlayLineSound", this, &StartPermission::playLineClip);
}

void StartPermission::grant() {
    granted = true;
}

void StartPermission::playStartClip() {
    if (startClip.valid()) engine().playAtCamera(startClip);
}

void StartPermission::playLineClip() {
    if (lineClip.valid()) engine().playAtCamera(lineClip);
}
