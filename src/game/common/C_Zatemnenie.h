// Darkens and lightens the whole screen through the alpha of a full-screen overlay sprite: lightens a
// scene that starts dark, darkens it and loads another scene, or swaps two groups of objects in the
// dark. While a swap runs, the input blocker (a box hit area over the screen) stops every pick.
// Alpha moves by `alfa` per second and is never clamped, so a fade ends just past its bound.
#pragma once

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Component.h"

#include <array>

class BoxHitArea;
class SpriteView;

class C_Zatemnenie final : public Component, public AnimationEventReceiver {
public:
    void registerAnimationEvents(AnimationEvents& events) override;

    SpriteView* msr_spriterend = nullptr; ///< the overlay; only its alpha changes
    float alfa = 0.0f;                    ///< alpha units per second; the scene gives a positive speed
    BoxHitArea* ms_BoxColl = nullptr;     ///< the input blocker, may be absent
    /// False while a swap in the dark runs, true once the last one has ended. Lives for the whole run.
    static bool darkEnd;

    /// Swaps in the dark: hides `_curent`, shows `_destination`.
    void f_zatemnenie(SceneObject* _curent, SceneObject* _destination);
    /// Lightens until the alpha is below 0.
    void f_StarScene();
    /// Lightens until the alpha is below `a`.
    void f_StarScene(float a);
    /// Darkens, then loads scene `index` of the scene list.
    void f_EndLvl(int index);
    void f_SetBoxCollOn(bool b);

    /// The swap: element 0 is the object to hide, element 1 the one to show.
    Routine _zatemnenie(std::array<SceneObject*, 2> arg);
    Routine c_StartScene(float a);
    Routine c_EndScene(int index);

private:
    float alpha() const;
    void addAlpha(float amount);
};
