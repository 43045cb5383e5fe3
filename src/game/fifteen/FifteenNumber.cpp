/*
 * Plays the number puzzle in rounds begun by the start button, with a seconds counter beside the
 * board. Each frame reads input and advances the counter, but the win is found elsewhere: a slide
 * that arrives calls checkWin, which stops both, shows the times, records the round and brings the
 * button back. The next round builds a new board and resets the counter and labels.
 */
#include "game/fifteen/FifteenNumber.h"

#include "engine/Engine.h"
#include "engine/core/NumberFormat.h"
#include "engine/drawing/SpriteView.h"
#include "engine/ui/TextLabel.h"
#include "game/common/SceneIndex.h"
#include "game/common/SoundPlayer.h"
#include "game/fifteen/BoardLayout.h"
#include "game/progress/Progress.h"
#include "game/progress/RecordBadge.h"

namespace fifteen {

namespace {
constexpr const char* kTimeKey = "time";

// A label that is not set is skipped, so the game runs without it.
void show(TextLabel* label, bool shown) {
    if (label) label->object().setActive(shown);
}
} // namespace

int FifteenNumber::rows = 4;
int FifteenNumber::columns = 4;
int FifteenNumber::cells = 0;

void FifteenNumber::start() {
    if (auto* sound = engine().findComponent<SoundPlayer>())
        sound->playGamePhrase(SoundPlayer::GameName::fifteenStart);
}

void FifteenNumber::update() {
    if (acceptsInput) readInput();
    if (timerRunning) countSeconds();
}

// Clears what the last win left on screen, then restarts timer and input. The arrays are sized
// before sliceNumber writes into them, and takeEmptyTile follows because it needs the last tile
// and its scaled size.
void FifteenNumber::startBoard(SceneObject* button) {
    show(info, false);
    show(winTextTimeCount, false);
    show(winTextLastTimeCount, false);
    show(winText, false);
    if (recordBadge) recordBadge->hide();
    startButton = button;
    if (startButton) startButton->setActive(false);
    timerRunning = true;
    secondPart = 0.0f;
    elapsedSeconds = 0.0f;
    acceptsInput = true;
    show(timeText, true);
    cells = rows * columns;
    tiles.assign(cells, nullptr);
    homeCells.assign(cells, Vec3(0.0f));
    closedUpPositions.assign(cells, Vec3(0.0f));
    BoardLayout::sliceNumber(engine(), tiles, homeCells, closedUpPositions, true, 4, 4);
    takeEmptyTile();
}

// Counts at most one second a frame. With frames of 0.3 s the sum reaches 1.2 on the fourth, which
// adds 1 and starts again from 0.
void FifteenNumber::countSeconds() {
    secondPart += deltaTime();
    if (secondPart >= 1.0f) {
        secondPart = 0.0f; // the part beyond the second is dropped
        elapsedSeconds += 1.0f;
    }
    if (timeText) timeText->text = engine().tr("TIME :") + formatFloat(elapsedSeconds);
}

void FifteenNumber::onEscape() {
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::backBlip);
    engine().loadScene("Main");
}

void FifteenNumber::onMoveAccepted() {
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::tock);
}

// The timer stops before the times are shown and recorded, so both use the same elapsedSeconds.
// That value grows in steps of 1, so the cast to int drops nothing.
bool FifteenNumber::checkWin() {
    if (!allHome()) return false;
    emptyTile->color = Color(255.0f);
    acceptsInput = false;
    if (startButton) startButton->setActive(true);
    timerRunning = false;
    show(winText, true);
    showTimes();
    if (recordBadge) recordBadge->roundBegins(progress::Game::Fifteen);
    progress::roundFinished(engine(), progress::Game::Fifteen, static_cast<int>(elapsedSeconds));
    if (recordBadge) recordBadge->roundEnded();
    show(timeText, false);
    if (auto* sound = engine().findComponent<SoundPlayer>())
        sound->playGamePhrase(SoundPlayer::GameName::fifteenEnd);
    // Moves the tiles only after allHome has passed, as that test compares them with the gapped
    // cells.
    closeUp();
    return true;
}

void FifteenNumber::showTimes() {
    engine().log("Text");
    // Removed at the end of the frame: the win's last steps still find the tiles.
    if (board) board->destroy();
    show(info, true);
    show(winTextTimeCount, true);
    show(winTextLastTimeCount, true);
    // Read before the new time is stored, so the label shows the earlier value. With 90 stored, a
    // game of 120 s shows 90 and stores 120; a game of 60 s shows 90 and leaves it.
    const int stored = storedInt(engine().prefs(), kTimeKey);
    // TRANSLATORS: the English keeps its old wording ("YOU TIME"); write "your time" rightly in yours.
    if (winTextTimeCount) winTextTimeCount->text = engine().tr("YOU TIME IS : ") + formatFloat(elapsedSeconds);
    if (winTextLastTimeCount) winTextLastTimeCount->text = engine().tr("YOU LAST TIME IS : ") + std::to_string(stored);
    // The key keeps the longest finishing time.
    if (elapsedSeconds > static_cast<float>(stored))
        engine().prefs().setInt(kTimeKey, static_cast<int>(elapsedSeconds));
}

int FifteenNumber::storedInt(const Preferences& prefs, const std::string& key) {
    return prefs.getInt(key, 0);
}

// Leaves by scene index and with the tap sound, while the escape key loads its scene by name with
// another sound.
void FifteenNumber::goBack() {
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::tap);
    engine().loadScene(scene::MainMenu);
}

} // namespace fifteen
