#include "game/pairs/PairsMenu.h"

#include "engine/Engine.h"
#include "engine/core/NumberFormat.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/common/PanelTurn.h"
#include "game/common/SoundPlayer.h"
#include "game/pairs/PairsDealer.h"
#include "game/pairs/PairsHud.h"
#include "game/pairs/PairsRound.h"

#include <array>

namespace {

struct BoardSize {
    int x, y;
    const char* text;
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
    return PairsHud::Instance && PairsHud::Instance->inSettings();
}
} // namespace

void PairsMenu::chooseSize(float i) {
    if (!inSettings()) return;
    SoundPlayer::playEffect(SoundPlayer::Effect::tap);
    engine().log(formatFloat(i));
    // Only a value whose whole part is 0 to 4 picks a size (NaN and values out of range keep it).
    if (i > -1.0f && i < static_cast<float>(kSizes.size())) {
        sizeIndex_ = static_cast<int>(i);
        const BoardSize& size = kSizes[static_cast<std::size_t>(sizeIndex_)];
        columns_ = size.x;
        rows_ = size.y;
        if (PairsHud::Instance && PairsHud::Instance->sizeText)
            PairsHud::Instance->sizeText->text = size.text;
        if (PairsRound::Instance) PairsRound::Instance->boardFactor = size.factor;
    }
    if (PairsHud::Instance) PairsHud::Instance->calculateReward();
}

void PairsMenu::chooseSpeed(float speed) {
    if (!inSettings()) return;
    SoundPlayer::playEffect(SoundPlayer::Effect::tap);
    if (PairsRound::Instance) PairsRound::Instance->speed = speed;
    showSpeed(speed);
    if (PairsHud::Instance) PairsHud::Instance->calculateReward();
}

void PairsMenu::startGame() {
    if (!inSettings() || !PairsDealer::Instance) return;
    SoundPlayer::playEffect(SoundPlayer::Effect::tap);
    PairsHud::Instance->roundStarted(std::to_string(columns_) + "x" + std::to_string(rows_));
    PairsDealer::Instance->dealBoard(columns_, rows_);
}

void PairsMenu::backToMenu() {
    SoundPlayer::playEffect(SoundPlayer::Effect::tap);
    engine().loadScene("main");
}

void PairsMenu::turnIn(SceneObject* trans) {
    if (PanelTurn::Instance) PanelTurn::Instance->showPanel(trans, true);
}

void PairsMenu::turnAway(SceneObject* trans) {
    if (PanelTurn::Instance) PanelTurn::Instance->showPanel(trans, false);
}

void PairsMenu::startCountdown() {
    if (PairsHud::Instance) PairsHud::Instance->startCountdown();
}

void PairsMenu::startRound(SceneObject* settingsPanel, SceneObject* gamePanel) {
    if (!inSettings()) return; // a second press, or a press while the settings turn away
    turnAway(settingsPanel);
    turnIn(gamePanel);
    startGame();
}

void PairsMenu::showSpeed(float speed) {
    for (auto& [value, mark] : speedMarks)
        if (mark) mark->color = value == speed ? kSpeedOn : kSpeedOff;
}
