/*
 * Takes a card from its growth on the table to its removal by sending triggers to the animator and
 * delaying steps with invoke. f_Start must come first, because it fills the trigger names that
 * setTrigger looks up; before that a turn request does nothing. m_BacksDue and m_Leaving mark the
 * card as busy as soon as a delayed step is asked for, and f_IsFaceDown combines them with the hit
 * area and the animator's state.
 */
#include "game/pairs/C_GameItem.h"

#include "engine/animation/AnimationController.h"
#include "engine/drawing/SpriteView.h"
#include "engine/picking/HitArea.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr float kGrowSpeed = 2.0f; ///< scale units a second
const Vec3 kHalfSize{0.5f};
constexpr float kShowBeforeTurn = 0.5f;
constexpr float kTurnBackDelay = 0.5f;
constexpr float kLeaveDelay = 0.5f;

std::string lowered(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

void C_GameItem::registerAnimationEvents(AnimationEvents& events) {
    events.add("f_SetBoxColAn", this, &C_GameItem::f_SetBoxColAn);
}

void C_GameItem::f_Start(int _id, SpritePtr _sprite) {
    // The picture and the trigger names are set once; tint, id and growth are renewed at each
    // start.
    if (!m_FirstStart) {
        if (ms_ItemPucture) ms_ItemPucture->sprite = std::move(_sprite);
        md_Anim[0] = "true";
        md_Anim[1] = "false";
        m_FirstStart = true;
    }
    f_SetColor(_id);
    m_ID = _id;
    startRoutine(_scaleOnStart());
}

void C_GameItem::f_SetPos(Vec3 pos) {
    object().setPosition(pos);
}

void C_GameItem::f_SetColor(int arg) {
    if (arg < 0 || arg >= static_cast<int>(ml_Colors.size())) {
        engine().logError("card " + object().path() + ": no tint for picture id " + std::to_string(arg));
        return;
    }
    if (ms_ItemPucture) ms_ItemPucture->color = ml_Colors[arg];
}

Routine C_GameItem::_scaleOnStart() {
    engine().log("next");
    // The exact comparison relies on the last step landing on the target itself; only the height
    // is tested.
    while (object().localScale().y != kHalfSize.y) {
        object().setLocalScale(math::moveTowards(object().localScale(), kHalfSize, kGrowSpeed * deltaTime()));
        co_await nextFrame();
    }
    engine().log("next");
    co_await seconds(kShowBeforeTurn);
    setTrigger(0);
}

C_GameItem* C_GameItem::f_ChoiseItem() {
    // A "false" left from a turn back that found the card already down would turn it back again at once.
    if (ms_Animator && md_Anim.count(1)) ms_Animator->resetTrigger(md_Anim[1]);
    setTrigger(0);
    return this;
}

void C_GameItem::f_GoBack() {
    // Clearing both triggers keeps an earlier turn still waiting from playing before the delayed
    // one.
    if (ms_Animator)
        for (const auto& [which, trigger] : md_Anim)
            ms_Animator->resetTrigger(trigger);
    // Counted now rather than in f_Back, so the card can't be picked during the 0.5 s between:
    // play begins while the countdown's turn back is still due.
    ++m_BacksDue;
    invoke(&C_GameItem::f_Back, kTurnBackDelay);
}

void C_GameItem::f_Back() {
    if (m_BacksDue > 0) --m_BacksDue;
    setTrigger(1);
}

void C_GameItem::f_Destroy() {
    m_Leaving = true;
    invoke(&C_GameItem::Hide, kLeaveDelay);
}

void C_GameItem::Hide() {
    if (particleDestroy) engine().instantiate(particleDestroy, object().position());
    object().setLocalEuler(Vec3(0.0f));
    // The card is deactivated, not destroyed, so its handle stays valid and the board's list keeps
    // its size until f_ItemDel.
    object().setActive(false);
}

void C_GameItem::f_SetBoxCol(bool b) {
    if (BoxHitArea* hit = box()) hit->setEnabled(b);
}

void C_GameItem::f_SetBoxColAn(std::string namebaool) {
    const std::string text = lowered(std::move(namebaool));
    if (text == "true")
        f_SetBoxCol(true);
    else if (text == "false")
        f_SetBoxCol(false);
    else
        engine().logError("card " + object().path() + ": f_SetBoxColAn takes true or false, not \"" + text +
                          "\"");
}

bool C_GameItem::f_IsFaceDown() const {
    // A card with a turn back still due may show its back (judged before it turned up), but that turn
    // would take it face down again while it is open.
    if (m_Leaving || m_BacksDue > 0 || !object().activeInHierarchy()) return false;
    const BoxHitArea* hit = box();
    if (!hit || !hit->enabled()) return false;
    if (!ms_Animator) return true;
    // The state can still read Hidden or Down while a turn up waits for the animator, so the
    // trigger is tested too.
    if (md_Anim.count(0) && ms_Animator->isTriggerSet(md_Anim.at(0))) return false;
    const std::string& state = ms_Animator->stateName();
    return state == kStateHidden || state == kStateDown;
}

void C_GameItem::setTrigger(int which) {
    auto found = md_Anim.find(which);
    if (ms_Animator && found != md_Anim.end()) ms_Animator->setTrigger(found->second);
}

BoxHitArea* C_GameItem::box() const {
    return getComponent<BoxHitArea>();
}
