// The game wheel of the main menu: six panels on a wheel that turns 60 degrees per position. The front
// panel stands slid out with its background open and its name shown, and only it can be touched.
// The front index lives in MainMenuController::frontGame, so it outlasts the menu scene.
#pragma once

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Component.h"

#include <vector>

class SpriteView;

class GameWheel final : public Component, public AnimationEventReceiver {
public:
    void registerAnimationEvents(AnimationEvents& events) override;


    SceneObject* wheel = nullptr;          ///< the wheel that turns about z (with its sphere hit area)
    std::vector<SceneObject*> panels;  ///< panel k of position k, each with a box hit area
    std::vector<SceneObject*> backgrounds;         ///< panel k's background: x scale 0 folded, 1 open
    std::vector<SpriteView*> gameNames;         ///< panel k's name picture, shown by its alpha


    /// The wheel whose turn a press on this one starts.
    GameWheel* pickItem();
    /// Starts a turn on this wheel, without the guard a touch has.
    void turn();
    /// One turn: the front panel slides in, the wheel turns one position, the next slides out.
    Routine turnSteps();

    /// Whether the wheel's z angle stands at `target` degrees, whole turns apart counting as equal.
    static bool atAngle(float angle, float target);

private:
    /// Whether the scene gave the wheel everything a turn touches.
    bool complete() const;

    float stepDegrees_ = 60.0f;
};
