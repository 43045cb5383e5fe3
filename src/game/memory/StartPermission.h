// The circles game's start permission: the scene's start animation calls its operations (animation
// events) to play its two clips and, once it has played, to let the game begin.
#pragma once

#include "engine/Audio.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/core/Component.h"

class StartPermission final : public Component, public AnimationEventReceiver {
  public:
    bool granted = false; ///< the game may begin
    SoundClip startClip;
    SoundClip lineClip;

    void registerAnimationEvents(AnimationEvents& events) override;

    void grant();
    void playStartClip();
    void playLineClip();
};
