/*
 * Applies what the player chooses in the pairs settings and starts a round from it. A size is kept
 * here as columns and rows and its factor goes to the round, a speed goes straight to the round,
 * and the HUD is then asked to work out the reward again. The HUD's state gates both choices and
 * the start. startRound turns the panels and calls startGame, which tells the HUD before the
 * dealer builds the board.
 */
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

// The text goes to the HUD's size label, while startGame builds the same form from the chosen
// numbers, so a row's text and its x and y have to name the same board.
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

// False when the scene has no PairsHud, so without one no choice or start is taken. A true result
// also tells the caller that the HUD exists.
bool inSettings(Engine& engine) {
    const PairsHud* hud = engine.findComponent<PairsHud>();
    return hud && hud->inSettings();
}
} // namespace

void PairsMenu::chooseSize(float i) {
    if (!inSettings(engine())) return;
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::tap);
    engine().log(formatFloat(i));
    // Only a value whose whole part is 0 to 4 picks a size (NaN and values out of range keep it).
    if (i > -1.0f && i < static_cast<float>(kSizes.size())) {
        // The cast cuts towards zero: 2.7 becomes 2, the 4x3 board with factor 3, and -0.4 becomes
        // 0.
        sizeIndex_ = static_cast<int>(i);
        const BoardSize& size = kSizes[static_cast<std::size_t>(sizeIndex_)];
        columns_ = size.x;
        rows_ = size.y;
        PairsHud* hud = engine().findComponent<PairsHud>();
        if (hud && hud->sizeText) hud->sizeText->text = size.text;
        if (auto* round = engine().findComponent<PairsRound>()) round->boardFactor = size.factor;
    }
    if (auto* hud = engine().findComponent<PairsHud>()) hud->calculateReward();
}

void PairsMenu::chooseSpeed(float speed) {
    if (!inSettings(engine())) return;
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::tap);
    if (auto* round = engine().findComponent<PairsRound>()) round->speed = speed;
    showSpeed(speed);
    if (auto* hud = engine().findComponent<PairsHud>()) hud->calculateReward();
}

void PairsMenu::startGame() {
    PairsDealer* dealer = engine().findComponent<PairsDealer>();
    if (!inSettings(engine()) || !dealer) return;
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::tap);
    engine().findComponent<PairsHud>()->roundStarted(std::to_string(columns_) + "x" + std::to_string(rows_));
    dealer->dealBoard(columns_, rows_);
}

void PairsMenu::backToMenu() {
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::tap);
    engine().loadScene("main");
}

void PairsMenu::turnIn(SceneObject* trans) {
    if (auto* turns = engine().findComponent<PanelTurn>()) turns->showPanel(trans, true);
}

void PairsMenu::turnAway(SceneObject* trans) {
    if (auto* turns = engine().findComponent<PanelTurn>()) turns->showPanel(trans, false);
}

void PairsMenu::startCountdown() {
    if (auto* hud = engine().findComponent<PairsHud>()) hud->startCountdown();
}

// startGame checks the state again after the panel turns, so these must leave the HUD in its
// settings state for the board to be built.
void PairsMenu::startRound(SceneObject* settingsPanel, SceneObject* gamePanel) {
    if (!inSettings(engine())) return; // a second press, or a press while the settings turn away
    turnAway(settingsPanel);
    turnIn(gamePanel);
    startGame();
}

// The comparison is exact: a mark lights when the speed is the very value paired with it in
// speedMarks. Any other speed leaves the marks at alpha 0.
void PairsMenu::showSpeed(float speed) {
    for (auto& [value, mark] : speedMarks)
        if (mark) mark->color = value == speed ? kSpeedOn : kSpeedOff;
}
