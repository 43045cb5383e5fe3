/*
 * Runs one card's life on the board by asking the animation controller for its turns. setUp tints
 * the card, grows it and shows its face; later turns only set a trigger, and animation events
 * answer through setPickableByName, which switches the hit area. isFaceDown joins that hit area,
 * the pending turn up, backsDue_ and leaving_ into one answer.
 */
#include "game/pairs/PairsCard.h"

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
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

void PairsCard::registerAnimationEvents(AnimationEvents& events) {
    events.add("f_SetBoxColAn", this, &PairsCard::setPickableByName);
}

void PairsCard::setUp(int id, SpritePtr face) {
    // Picture and trigger names are set on the first call only; a later one still changes tint and
    // id and grows the card again. Before the first call triggers_ is empty and setTrigger does
    // nothing.
    if (!started) {
        if (pictureView) pictureView->sprite = std::move(face);
        triggers_[0] = "true";
        triggers_[1] = "false";
        started = true;
    }
    tintFor(id);
    pictureId = id;
    startRoutine(growSteps());
}

void PairsCard::placeAt(Vec3 pos) {
    object().setPosition(pos);
}

void PairsCard::tintFor(int arg) {
    if (arg < 0 || arg >= static_cast<int>(tints.size())) {
        engine().logError("card " + object().path() + ": no tint for picture id " + std::to_string(arg));
        return;
    }
    if (pictureView) pictureView->color = tints[arg];
}

Routine PairsCard::growSteps() {
    engine().log("next");
    // The comparison is exact, so the loop ends only if moveTowards stops on the target itself and
    // never steps past it.
    while (object().localScale().y != kHalfSize.y) {
        object().setLocalScale(math::moveTowards(object().localScale(), kHalfSize, kGrowSpeed * deltaTime()));
        co_await nextFrame();
    }
    engine().log("next");
    co_await seconds(kShowBeforeTurn);
    setTrigger(0);
}

PairsCard* PairsCard::turnUp() {
    // A "false" left from a turn back that found the card already down would turn it back again at once.
    if (animator && triggers_.count(1)) animator->resetTrigger(triggers_[1]);
    setTrigger(0);
    return this;
}

void PairsCard::turnBackLater() {
    if (animator)
        for (const auto& [which, trigger] : triggers_)
            animator->resetTrigger(trigger);
    // A count, not a flag: after two calls within half a second, the first turnBack leaves 1 and
    // the card stays unpickable until the second.
    ++backsDue_;
    invoke(&PairsCard::turnBack, kTurnBackDelay);
}

void PairsCard::turnBack() {
    if (backsDue_ > 0) --backsDue_;
    setTrigger(1);
}

void PairsCard::removeFromBoard() {
    leaving_ = true;
    invoke(&PairsCard::hide, kLeaveDelay);
}

void PairsCard::hide() {
    if (sparklesTemplate) engine().instantiate(sparklesTemplate, object().position());
    object().setLocalEuler(Vec3(0.0f));
    // The card is only switched off here; its object lives on until PairsDealer::removeAll
    // destroys it, so handles to it still hold a card.
    object().setActive(false);
}

void PairsCard::setPickable(bool b) {
    if (BoxHitArea* hit = box()) hit->setEnabled(b);
}

void PairsCard::setPickableByName(std::string flag) {
    const std::string text = lowered(std::move(flag));
    if (text == "true")
        setPickable(true);
    else if (text == "false")
        setPickable(false);
    else
        engine().logError("card " + object().path() + ": f_SetBoxColAn takes true or false, not \"" + text +
                          "\"");
}

bool PairsCard::isFaceDown() const {
    // A card with a turn back still due may show its back (judged before it turned up), but that turn
    // would take it face down again while it is open.
    if (leaving_ || backsDue_ > 0 || !object().activeInHierarchy()) return false;
    // The state Down covers the turn as well as the rest after it; the hit area, off until the
    // card is down, tells them apart.
    const BoxHitArea* hit = box();
    if (!hit || !hit->enabled()) return false;
    if (!animator) return true;
    if (triggers_.count(0) && animator->isTriggerSet(triggers_.at(0))) return false;
    const std::string& state = animator->stateName();
    return state == kStateHidden || state == kStateDown;
}

void PairsCard::setTrigger(int which) {
    auto found = triggers_.find(which);
    if (animator && found != triggers_.end()) animator->setTrigger(found->second);
}

BoxHitArea* PairsCard::box() const {
    return getComponent<BoxHitArea>();
}
