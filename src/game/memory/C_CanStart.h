// The circles game's start permission: the scene's start animation calls its operations (animation
// events) to play its two clips and, once it has played, to let the game begin.
#pragma once

#include "engine/Audio.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/core/Component.h"

class C_CanStart final : public Component, public AnimationEventReceiver {
  public:
    static C_CanStart* Instance;

    bool camStart = false; ///< the game may begin
    SoundClip blick;
    SoundClip blickLine;

    ~C_CanStart() override;
    void awake() override;
    void registerAnimationEvents(AnimationEvents& events) override;

    void f_CanStart();
    void f_PlaySound();
    void f_PlayLineSound();
};
