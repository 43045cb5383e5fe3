// Darkens and lightens the whole screen through the alpha of a full-screen overlay sprite: lightens a
// scene that starts dark, darkens it and loads another scene, or swaps two groups of objects in the
// dark. While a swap runs, the input blocker (a box hit area over the screen) stops every pick.
// Alpha moves by `alphaPerSecond` per second and is never clamped, so a fade ends just past its bound.
#pragma once

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Component.h"

#include <array>

class BoxHitArea;
class SpriteView;

class ScreenFade final : public Component, public AnimationEventReceiver {
public:
    void registerAnimationEvents(AnimationEvents& events) override;

    SpriteView* overlay = nullptr; ///< the overlay; only its alpha changes
    float alphaPerSecond = 0.0f;                    ///< alpha units per second; the scene gives a positive speed
    BoxHitArea* inputBlocker = nullptr;     ///< the input blocker, may be absent
    /// False while a swap in the dark runs, true once the last one has ended. Lives for the whole run.
    static bool swapDone;

    /// Swaps in the dark: hides `hidden`, shows `shown`.
    void swapInTheDark(SceneObject* hidden, SceneObject* shown);
    /// Lightens until the alpha is below 0.
    void lighten();
    /// Lightens until the alpha is below `a`.
    void lighten(float a);
    /// Darkens, then loads scene `index` of the scene list.
    void darkenAndLoad(int index);
    void blockInput(bool b);

    /// The swap: element 0 is the object to hide, element 1 the one to show.
    Routine swapSteps(std::array<SceneObject*, 2> arg);
    Routine lightenSteps(float a);
    Routine darkenSteps(int index);

private:
    float alpha() const;
    void addAlpha(float amount);
};
