#include "game/pairs/C_UI.h"

#include "engine/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/NumberFormat.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiImage.h"
#include "game/common/C_Effects.h"
#include "game/common/C_Sound.h"
#include "game/pairs/C_GameControl1.h"
#include "game/pairs/C_InitGame.h"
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

C_UI* C_UI::Instance = nullptr;

C_UI::~C_UI() {
    if (Instance == this) Instance = nullptr;
}

void C_UI::awake() {
    Instance = this;
}

void C_UI::update() {
    f_TTL();
}

Routine C_UI::c_StartFC() {
    co_await seconds(kCountdownDelay);
    setState(RoundState::Countdown);
    // One second a number: each wait is measured from the frame that showed the number, so the part of a
    // frame beyond the second is dropped, as the time rules count it.
    for (int count = kCountdownFrom; count > 0; --count) {
        if (m_FCText) m_FCText->text = formatFloat(static_cast<float>(count));
        co_await seconds(1.0f);
    }
    if (C_InitGame::Instance) C_InitGame::Instance->f_ItemsBack();
    if (m_FCText) m_FCText->text.clear();
    m_Drained = 0.0;
    m_isTTLStart = true;
    setState(RoundState::Playing);
    co_await nextFrame();
}

void C_UI::f_StartFC() {
    startRoutine(c_StartFC());
}

void C_UI::f_TTL() {
    if (!m_isTTLStart) return;
    const float speed = C_GameControl1::Instanse ? C_GameControl1::Instanse->m_speed : 1.0f;
    m_Drained += engine().frameSeconds() * static_cast<double>(speed) * kDrainPerSecond;
    const bool empty = timeReached(m_Drained, 1.0); // a sum of frame times a hair short of full empties it
    if (m_TTL) m_TTL->setFillAmount(empty ? 0.0f : static_cast<float>(1.0 - m_Drained));
    if (!empty) return;
    m_isTTLStart = false;
    engine().log("lose");
    f_KeepRound(false);
    playPhrase(kPhraseLose);
    if (C_GameControl1::Instanse) C_GameControl1::Instanse->f_LoseRound();
    startRoutine(c_Lose(m_Lose));
}

void C_UI::f_StartWin() {
    // Only a cleared board is won (the time bar stopped at its last pair).
    if (m_State != RoundState::Cleared) return;
    playPhrase(kPhraseWin);
    f_KeepRound(true);
    if (C_GameControl1* game = C_GameControl1::Instanse) {
        game->allPoints += game->m_reward;
        game->f_SavePoints();
    }
    f_ShowReward();
    startRoutine(c_Lose(m_Win));
}

Routine C_UI::c_Lose(TextLabel* Obg) {
    setState(RoundState::Result);
    m_isTTLStart = false;
    if (C_InitGame::Instance) C_InitGame::Instance->f_ItemDel();
    SceneObject* text = Obg ? &Obg->object() : nullptr;
    if (text) co_await c_ScaleTo(text, kResultFull);
    co_await seconds(kResultShown);
    if (text) co_await c_ScaleTo(text, kResultFlat);
    if (C_Effects::Instance && C_GameControl1::Instanse) {
        C_Effects::Instance->f_ShowUI(C_GameControl1::Instanse->m_SpeemPanel, true);
        C_Effects::Instance->f_ShowUI(C_GameControl1::Instanse->m_GameUI, false);
    }
    if (m_TTL) m_TTL->setFillAmount(1.0f);
    setState(RoundState::Settings);
}

Routine C_UI::c_ScaleTo(SceneObject* text, Vec3 target) {
    while (text->localScale().x != target.x) {
        text->setLocalScale(
            math::moveTowards(text->localScale(), target, kResultSpeed * deltaTime() * kLandingSlack));
        co_await nextFrame();
    }
}

void C_UI::f_CalculateReward() {
    C_GameControl1* game = C_GameControl1::Instanse;
    if (!game) return;
    engine().log(formatFloat(game->m_speed) + "<>" + formatFloat(game->m_rewardGameType));
    const float root = std::sqrt(game->m_speed);
    const float product = root * game->m_rewardGameType;
    game->m_reward = product * product;
    if (m_reward) m_reward->text = formatFloat(game->m_reward);
}

void C_UI::f_ShowReward() {
    if (!Points || !C_GameControl1::Instanse) return;
    // TRANSLATORS: the pairs total; the English keeps its old wording ("You Points").
    Points->text = engine().tr("You Points : ") + formatFloat(C_GameControl1::Instanse->allPoints);
    engine().platform().announce(Points->text); // the round's result
}

void C_UI::f_RoundStarted(std::string size) {
    m_RoundSize = std::move(size);
    if (recordBadge) recordBadge->hide();
    setState(RoundState::Starting);
}

void C_UI::f_KeepRound(bool won) {
    const float speed = C_GameControl1::Instanse ? C_GameControl1::Instanse->m_speed : 1.0f;
    // The bar drains at the speed's pace, so what it used up is the time played.
    const double played = speed > 0.0f ? m_Drained / (static_cast<double>(speed) * kDrainPerSecond) : 0.0;
    const int seconds = static_cast<int>(std::lround(std::min(played, 1e6)));
    if (recordBadge) recordBadge->roundBegins(progress::Game::Pairs, m_RoundSize);
    progress::roundFinished(engine(), {progress::Game::Pairs, seconds, m_RoundSize, speed, won});
    if (recordBadge) recordBadge->roundEnded();
}

void C_UI::f_BoardCleared() {
    m_isTTLStart = false;
    setState(RoundState::Cleared);
}

void C_UI::setState(RoundState state) {
    m_State = state;
    for (UiControl* control : ml_SettingsControls)
        if (control) control->interactable = state == RoundState::Settings;
}

void C_UI::playPhrase(int index) {
    C_Sound* sound = C_Sound::Instance;
    if (!sound || index < 0 || index >= static_cast<int>(sound->ml_Frace.size())) return;
    engine().playAtCamera(sound->ml_Frace[index]);
}
