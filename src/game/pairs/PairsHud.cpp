#include "game/pairs/PairsHud.h"

#include "engine/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/NumberFormat.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiImage.h"
#include "game/common/PanelTurn.h"
#include "game/common/SoundPlayer.h"
#include "game/pairs/PairsDealer.h"
#include "game/pairs/PairsRound.h"
#include "game/progress/Progress.h"
#include "game/progress/RecordBadge.h"

#include <cmath>

namespace {
constexpr float kCountdownDelay = 1.0f;
constexpr int kCountdownFrom = 5;
constexpr double kDrainPerSecond = 0.005; ///< of a full bar, at speed 1
constexpr float kResultSpeed = 4.0f;      ///< scale units a second
constexpr float kResultShown = 3.0f;
/// A step reaches a touch further than its length: float rounding leaves no sliver for an extra frame.
constexpr float kLandingSlack = 1.0001f;
constexpr int kPhraseWin = 6;
constexpr int kPhraseLose = 7;
const Vec3 kResultFull{1.0f, 1.0f, 1.0f};
const Vec3 kResultFlat{0.0f, 1.0f, 1.0f};
} // namespace

void PairsHud::update() {
    drainTimeBar();
}

Routine PairsHud::countdownSteps() {
    co_await seconds(kCountdownDelay);
    setState(RoundState::Countdown);
    // One second a number: each wait is measured from the frame that showed the number, so the part of a
    // frame beyond the second is dropped, as the time rules count it.
    for (int count = kCountdownFrom; count > 0; --count) {
        if (countdownText) countdownText->text = formatFloat(static_cast<float>(count));
        co_await seconds(1.0f);
    }
    if (auto* dealer = engine().findComponent<PairsDealer>()) dealer->turnAllDown();
    if (countdownText) countdownText->text.clear();
    drained_ = 0.0;
    timeBarRunning = true;
    setState(RoundState::Playing);
    co_await nextFrame();
}

void PairsHud::startCountdown() {
    startRoutine(countdownSteps());
}

void PairsHud::drainTimeBar() {
    if (!timeBarRunning) return;
    const PairsRound* round = engine().findComponent<PairsRound>();
    const float speed = round ? round->speed : 1.0f;
    drained_ += engine().frameSeconds() * static_cast<double>(speed) * kDrainPerSecond;
    const bool empty = timeReached(drained_, 1.0); // a sum of frame times a hair short of full empties it
    if (timeBar) timeBar->setFillAmount(empty ? 0.0f : static_cast<float>(1.0 - drained_));
    if (!empty) return;
    timeBarRunning = false;
    engine().log("lose");
    keepRound(false);
    playPhrase(kPhraseLose);
    if (auto* round = engine().findComponent<PairsRound>()) round->loseRound();
    startRoutine(showResult(loseText));
}

void PairsHud::startWin() {
    // Only a cleared board is won (the time bar stopped at its last pair).
    if (state_ != RoundState::Cleared) return;
    playPhrase(kPhraseWin);
    keepRound(true);
    if (PairsRound* game = engine().findComponent<PairsRound>()) {
        game->allPoints += game->reward;
        game->savePoints();
    }
    showReward();
    startRoutine(showResult(winText));
}

Routine PairsHud::showResult(TextLabel* resultText) {
    setState(RoundState::Result);
    timeBarRunning = false;
    if (auto* dealer = engine().findComponent<PairsDealer>()) dealer->removeAll();
    SceneObject* text = resultText ? &resultText->object() : nullptr;
    if (text) co_await scaleResult(text, kResultFull);
    co_await seconds(kResultShown);
    if (text) co_await scaleResult(text, kResultFlat);
    PanelTurn* turns = engine().findComponent<PanelTurn>();
    const PairsRound* round = engine().findComponent<PairsRound>();
    if (turns && round) {
        turns->showPanel(round->settingsPanel, true);
        turns->showPanel(round->gamePanel, false);
    }
    if (timeBar) timeBar->setFillAmount(1.0f);
    setState(RoundState::Settings);
}

Routine PairsHud::scaleResult(SceneObject* text, Vec3 target) {
    while (text->localScale().x != target.x) {
        text->setLocalScale(
            math::moveTowards(text->localScale(), target, kResultSpeed * deltaTime() * kLandingSlack));
        co_await nextFrame();
    }
}

void PairsHud::calculateReward() {
    PairsRound* game = engine().findComponent<PairsRound>();
    if (!game) return;
    engine().log(formatFloat(game->speed) + "<>" + formatFloat(game->boardFactor));
    const float root = std::sqrt(game->speed);
    const float product = root * game->boardFactor;
    game->reward = product * product;
    if (rewardText) rewardText->text = formatFloat(game->reward);
}

void PairsHud::showReward() {
    const PairsRound* round = engine().findComponent<PairsRound>();
    if (!pointsText || !round) return;
    // TRANSLATORS: the pairs total; the English keeps its old wording ("You Points").
    pointsText->text = engine().tr("You Points : ") + formatFloat(round->allPoints);
    engine().platform().announce(pointsText->text); // the round's result
}

void PairsHud::roundStarted(std::string size) {
    roundSize_ = std::move(size);
    if (recordBadge) recordBadge->hide();
    setState(RoundState::Starting);
}

void PairsHud::keepRound(bool won) {
    const PairsRound* round = engine().findComponent<PairsRound>();
    const float speed = round ? round->speed : 1.0f;
    // The bar drains at the speed's pace, so what it used up is the time played.
    const double played = speed > 0.0f ? drained_ / (static_cast<double>(speed) * kDrainPerSecond) : 0.0;
    const int seconds = static_cast<int>(std::lround(std::min(played, 1e6)));
    if (recordBadge) recordBadge->roundBegins(progress::Game::Pairs, roundSize_);
    progress::roundFinished(engine(), {progress::Game::Pairs, seconds, roundSize_, speed, won});
    if (recordBadge) recordBadge->roundEnded();
}

void PairsHud::boardCleared() {
    timeBarRunning = false;
    setState(RoundState::Cleared);
}

void PairsHud::setState(RoundState state) {
    state_ = state;
    for (UiControl* control : settingsControls)
        if (control) control->interactable = state == RoundState::Settings;
}

void PairsHud::playPhrase(int index) {
    SoundPlayer* sound = engine().findComponent<SoundPlayer>();
    if (!sound || index < 0 || index >= static_cast<int>(sound->phrases.size())) return;
    engine().playAtCamera(sound->phrases[index]);
}
