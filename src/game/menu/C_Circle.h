// The game wheel of the main menu: six panels on a wheel that turns 60 degrees per position. The front
// panel stands slid out with its background open and its name shown, and only it can be touched.
// The front index lives in C_StartMain::m_ActiveGeme, so it outlasts the menu scene.
#pragma once

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Component.h"

#include <vector>

class SpriteView;

class C_Circle final : public Component, public AnimationEventReceiver {
public:
    void registerAnimationEvents(AnimationEvents& events) override;

    static C_Circle* Instance;

    SceneObject* m_Circle = nullptr;          ///< the wheel that turns about z (with its sphere hit area)
    std::vector<SceneObject*> ml_GamesPanel;  ///< panel k of position k, each with a box hit area
    std::vector<SceneObject*> ml_Fon;         ///< panel k's background: x scale 0 folded, 1 open
    std::vector<SpriteView*> ml_Name;         ///< panel k's name picture, shown by its alpha

    ~C_Circle() override;
    void awake() override;

    /// The wheel whose turn a press on this one starts.
    C_Circle* f_GetItem();
    /// Starts a turn on this wheel, without the guard a touch has.
    void f_RotateCircle();
    /// One turn: the front panel slides in, the wheel turns one position, the next slides out.
    Routine c_Rotate();

    /// Whether the wheel's z angle stands at `target` degrees, whole turns apart counting as equal.
    static bool atAngle(float angle, float target);

private:
    /// Whether the scene gave the wheel everything a turn touches.
    bool complete() const;

    float step = 60.0f;
};
