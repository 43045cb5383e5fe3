/*
 * Connects the pairs game's settings controls to the objects that act on them. The size and speed
 * handlers store the choice in C_GameControl1 and then have C_UI work out the reward again, while
 * the start passes the chosen size to C_InitGame. These handlers first ask inSettings, so they do
 * nothing outside the settings state. The singletons are tested before use, as any of them may be
 * absent.
 */
#include "game/pairs/C_ButtonControll.h"

#include "engine/Engine.h"
#include "engine/core/NumberFormat.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/common/C_Effects.h"
#include "game/common/C_Sound.h"
#include "game/pairs/C_GameControl1.h"
#include "game/pairs/C_InitGame.h"
#include "game/pairs/C_UI.h"

#include <array>

namespace {

struct BoardSize {
    int x, y;
    const char* text;
    // Handed to C_GameControl1 as m_rewardGameType when this size is picked.
    float factor;
};
// By the slider's whole value: the factors run 1, 2, 3, 5, 6.
constexpr std::array<BoardSize, 5> kSizes{{
    {3, 2, "3x2", 1.0f},
    {4, 2, "4x2", 2.0f},
    {4, 3, "4x3", 3.0f},
    {4, 4, "4x4", 5.0f},
    {5, 4, "5x4", 6.0f},
}};

const Color kSpeedOn{1.0f, 1.0f, 1.0f, 1.0f};
const Color kSpeedOff{1.0f, 1.0f, 1.0f, 0.0f};

bool inSettings() {
    return C_UI::Instance && C_UI::Instance->f_IsSettings();
}
} // namespace

void C_ButtonControll::f_SetTypeOfGame(float i) {
    if (!inSettings()) return;
    C_Sound::playEffect(C_Sound::Effect::tap);
    engine().log(formatFloat(i));
    // Only a value whose whole part is 0 to 4 picks a size (NaN and values out of range keep it).
    if (i > -1.0f && i < static_cast<float>(kSizes.size())) {
        // The cast drops the fraction: 2.7 gives 2, the 4x3 board, and -0.5 gives 0. The range
        // test has to come first, since casting NaN or a huge float to int is undefined.
        m_Size = static_cast<int>(i);
        const BoardSize& size = kSizes[static_cast<std::size_t>(m_Size)];
        x = size.x;
        y = size.y;
        if (C_UI::Instance && C_UI::Instance->m_SliderText) C_UI::Instance->m_SliderText->text = size.text;
        if (C_GameControl1::Instanse) C_GameControl1::Instanse->m_rewardGameType = size.factor;
    }
    // Runs after the new factor is stored, so the reward is worked out from the current choice.
    if (C_UI::Instance) C_UI::Instance->f_CalculateReward();
}

void C_ButtonControll::f_SetSpeed(float speed) {
    if (!inSettings()) return;
    C_Sound::playEffect(C_Sound::Effect::tap);
    if (C_GameControl1::Instanse) C_GameControl1::Instanse->m_speed = speed;
    f_ShowSpeed(speed);
    if (C_UI::Instance) C_UI::Instance->f_CalculateReward();
}

void C_ButtonControll::f_StartGame() {
    if (!inSettings() || !C_InitGame::Instance) return;
    C_Sound::playEffect(C_Sound::Effect::tap);
    // C_UI::Instance needs no test of its own here, because inSettings is false without it.
    C_UI::Instance->f_RoundStarted(std::to_string(x) + "x" + std::to_string(y));
    C_InitGame::Instance->f_StartInit(x, y);
}

void C_ButtonControll::f_BackToMenu() {
    C_Sound::playEffect(C_Sound::Effect::tap);
    engine().loadScene("main");
}

void C_ButtonControll::f_ShowGameUI(SceneObject* trans) {
    if (C_Effects::Instance) C_Effects::Instance->f_ShowUI(trans, true);
}

void C_ButtonControll::f_HideGameUI(SceneObject* trans) {
    if (C_Effects::Instance) C_Effects::Instance->f_ShowUI(trans, false);
}

void C_ButtonControll::f_StartFC() {
    if (C_UI::Instance) C_UI::Instance->f_StartFC();
}

void C_ButtonControll::f_StartRound(SceneObject* settingsPanel, SceneObject* gamePanel) {
    // Tested before the panels change, so a repeated press does not start their effects again.
    if (!inSettings()) return; // a second press, or a press while the settings turn away
    f_HideGameUI(settingsPanel);
    f_ShowGameUI(gamePanel);
    f_StartGame();
}

void C_ButtonControll::f_ShowSpeed(float speed) {
    // Compares floats exactly: a speed equal to no listed value leaves every mark transparent.
    for (auto& [value, mark] : ml_SpeedMarks)
        if (mark) mark->color = value == speed ? kSpeedOn : kSpeedOff;
}
