// One card of the pairs board, made from the card template: its picture tinted by its picture id, a
// box hit area (tag "GameItem") and an animation controller that turns it face up on trigger "true" and
// face down on trigger "false"; the turns switch the hit area off while the face shows and on again once
// the card is face down (animation events calling f_SetBoxColAn). It grows to half size when started,
// shows its face for the countdown, turns back 0.5 s after it is told to, and leaves the board 0.5 s
// after a found pair with a burst of sparkles.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/drawing/Image.h"
#include "game/common/WeakHandle.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class AnimationController;
class BoxHitArea;
class SpriteView;

class C_GameItem final : public Component, public AnimationEventReceiver {
  public:
    /// The animator's states, as the card template names them: face down before the first turn, turning
    /// up (and face up), turning down (and face down).
    static constexpr const char* kStateHidden = "Hidden";
    static constexpr const char* kStateUp = "Up";
    static constexpr const char* kStateDown = "Down";

    AnimationController* ms_Animator = nullptr;
    SpriteView* ms_ItemPucture = nullptr;
    int m_ID = 0;
    std::vector<Color> ml_Colors; ///< the tint of picture id N at index N; at least 10
    Template particleDestroy;     ///< the sparkles left where a matched card goes
    bool m_FirstStart = false;

    void registerAnimationEvents(AnimationEvents& events) override;

    void f_Start(int _id, SpritePtr _sprite);
    void f_SetPos(Vec3 pos);
    void f_SetColor(int arg);
    /// Turns the card face up and returns it.
    C_GameItem* f_ChoiseItem();
    /// Clears the pending turns and turns the card face down 0.5 s later.
    void f_GoBack();
    void f_Back();
    /// The card leaves the board 0.5 s later.
    void f_Destroy();
    void Hide();
    void f_SetBoxCol(bool b);
    /// "true" or "false", in any letter case; any other text leaves the hit area as it is.
    void f_SetBoxColAn(std::string namebaool);

    /// Face down, at rest, with no turn pending or due and not leaving the board: a player may pick it.
    bool f_IsFaceDown() const;
    /// Ends with this component: CardHandle watches it.
    const HandleLife& life() const { return m_Life; }

  private:
    Routine _scaleOnStart();
    void setTrigger(int which);
    BoxHitArea* box() const;

    std::map<int, std::string> md_Anim;
    bool m_Leaving = false;
    int m_BacksDue = 0; ///< turns back asked for by f_GoBack that f_Back has not yet made
    HandleLife m_Life;
};
