// One card of the pairs board, made from the card template: its picture tinted by its picture id, a
// box hit area (tag "GameItem") and an animation controller that turns it face up on trigger "true" and
// face down on trigger "false"; the turns switch the hit area off while the face shows and on again once
// the card is face down (animation events calling setPickableByName). It grows to half size when started,
// shows its face for the countdown, turns back 0.5 s after it is told to, and leaves the board 0.5 s
// after a found pair with a burst of sparkles.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/WeakHandle.h"
#include "engine/drawing/Image.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class AnimationController;
class BoxHitArea;
class SpriteView;

class PairsCard final : public Component, public AnimationEventReceiver {
  public:
    /// The animator's states, as the card template names them: face down before the first turn, turning
    /// up (and face up), turning down (and face down).
    static constexpr const char* kStateHidden = "Hidden";
    static constexpr const char* kStateUp = "Up";
    static constexpr const char* kStateDown = "Down";

    AnimationController* animator = nullptr;
    SpriteView* pictureView = nullptr;
    int pictureId = 0;
    std::vector<Color> tints;  ///< the tint of picture id N at index N; at least 10
    Template sparklesTemplate; ///< the sparkles left where a matched card goes
    bool started = false;

    void registerAnimationEvents(AnimationEvents& events) override;

    void setUp(int id, SpritePtr face);
    void placeAt(Vec3 pos);
    void tintFor(int arg);
    /// Turns the card face up and returns it.
    PairsCard* turnUp();
    /// Clears the pending turns and turns the card face down 0.5 s later.
    void turnBackLater();
    void turnBack();
    /// The card leaves the board 0.5 s later.
    void removeFromBoard();
    void hide();
    void setPickable(bool b);
    /// "true" or "false", in any letter case; any other text leaves the hit area as it is.
    void setPickableByName(std::string flag);

    /// Face down, at rest, with no turn pending or due and not leaving the board: a player may pick it.
    bool isFaceDown() const;
    /// Ends with this component: CardHandle watches it.
    const HandleLife& life() const { return life_; }

  private:
    Routine growSteps();
    void setTrigger(int which);
    BoxHitArea* box() const;

    std::map<int, std::string> triggers_;
    bool leaving_ = false;
    int backsDue_ = 0; ///< turns back asked for by turnBackLater that turnBack has not yet made
    HandleLife life_;
};
