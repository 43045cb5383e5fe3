/*
 * Runs rounds of lighting circles and judging touches, once the start permission is granted.
 * createTask marks and lights circles under the input block, and hideLit turns them plain and
 * lifts the block but leaves the marks, which readInput then checks touches against. A solved or
 * failed task raises the block again and schedules resetField and then createTask, which closes
 * the loop. The marks on the cells, found_, answerCount and litCount together describe the current
 * task.
 */
#include "game/memory/CirclesGame.h"
#include "game/memory/LeaveByBackKey.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationController.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/common/SceneIndex.h"
#include "game/common/SoundPlayer.h"
#include "game/memory/StartPermission.h"
#include "game/progress/RecordBadge.h"

#include <algorithm>
#include <string>

namespace {
constexpr const char* kTag = "GameItem";
constexpr float kPickDistance = 50.0f;
constexpr float kShowSeconds = 2.0f;
// Each restore delay must stay shorter than the next-task delay beside it: a resetField that came
// after createTask would wipe the new task's marks.
constexpr float kSolvedRestoreSeconds = 1.0f;
constexpr float kSolvedNextSeconds = 1.5f;
constexpr float kWrongRestoreSeconds = 1.5f;
constexpr float kWrongNextSeconds = 3.0f;

constexpr float kSoft = 0.6f;

void setBlock(BoxHitArea* block, bool on) {
    if (block) block->setEnabled(on);
}
} // namespace

void CirclesGame::start() {
    if (auto* sound = engine().findComponent<SoundPlayer>())
        sound->playGamePhrase(SoundPlayer::GameName::circles);
}

void CirclesGame::update() {
    const StartPermission* permission = engine().findComponent<StartPermission>();
    // Until the permission is there no input is read, the back key included.
    if (!permission || !permission->granted) return;
    if (firstTask_) {
        createTask();
        firstTask_ = false;
        return;
    }
    readInput();
}

// Creates no task itself: it only sets the animation going, and update() makes the first task when
// the permission arrives.
void CirclesGame::pressStart() {
    if (startButton) startButton->object().setActive(false);
    if (step) step->object().setActive(true);
    if (info) info->object().setActive(false);
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::tock, kSoft);
    if (startAnimator) startAnimator->setBool("start", true);
}

void CirclesGame::goBack() {
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::tap);
    engine().log("1222");
    run_.left(engine());
    engine().loadScene(scene::MainMenu);
}

// The upper bound is left out, as in the index draw in addToTask: level 4 gives 2 or 3, level 21
// gives 7 to 10. Neighbouring levels overlap, so level 2 may light one circle after level 1 lit
// two.
int CirclesGame::countForLevel(int count) {
    Random& random = engine().random();
    if (count <= 0) return 1;
    if (count <= 3) return random.range(1, 3);
    if (count <= 5) return random.range(2, 4);
    if (count <= 7) return random.range(3, 5);
    if (count <= 10) return random.range(4, 6);
    if (count <= 15) return random.range(4, 7);
    if (count <= 20) return random.range(5, 9);
    return random.range(7, 11);
}

void CirclesGame::createTask() {
    if (level == 0 && recordBadge) recordBadge->roundBegins(progress::Game::Circles); // a new run
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::taskStart, kSoft);
    // Old marks must go before new ones are drawn, because addToTask skips marked circles and
    // would find too few free ones.
    resetField();
    setBlock(inputBlock, true);
    int circles = 0;
    // Only live circles count, since addToTask passes over dead handles. A draw of 10 with 8
    // circles left lights 8.
    for (const CellHandle& cell : fieldCircles)
        if (cell) ++circles;
    // A field smaller than the task lights every circle it has, rather than searching for ever.
    const int n = std::min(countForLevel(level), circles);
    litCount = n;
    engine().log(std::to_string(n));
    for (int i = 0; i < n; ++i)
        addToTask();
    engine().log("next");
    invoke(&CirclesGame::hideLit, kShowSeconds);
}

void CirclesGame::addToTask() {
    const int count = static_cast<int>(fieldCircles.size());
    // Draws again until it hits a live, unmarked circle. This ends only because createTask asks
    // for no more circles than are free.
    for (;;) {
        const CellHandle& drawn = fieldCircles[engine().random().range(0, count)];
        if (!drawn || drawn->marked) continue; // createTask lights no more circles than there are
        drawn->marked = true;
        drawn->setLight(true);
        return;
    }
}

// The marks stay set, as they are the answer the touches are checked against.
void CirclesGame::hideLit() {
    for (const CellHandle& cell : fieldCircles)
        if (cell && cell->marked) cell->showDefault();
    setBlock(inputBlock, false);
}

// Runs twice between tasks, once after the result has been on view and once inside createTask;
// repeating it changes nothing.
void CirclesGame::resetField() {
    for (const CellHandle& cell : fieldCircles) {
        if (!cell) continue;
        cell->marked = false;
        cell->wrong = false;
        cell->showDefault();
    }
    found_.clear();
    answerCount = 0;
}

void CirclesGame::readInput() {
    const InputFrame& input = engine().input();
    if (input.backDown) leaveByBackKey(engine(), run_);
    if (input.pointerDown) pickItem();
    // The press chooses the circle and the release judges it. The release position is not looked
    // up, so sliding off before letting go still counts for the pressed circle.
    if (!input.pointerUp || !picked_) return;
    MemoryCell* cell = picked_.get();
    if (cell->marked) {
        // A circle already found in this task counts once: a further release on it does nothing.
        if (!alreadyFound(cell)) {
            found_.emplace_back(cell);
            SoundPlayer::playEffect(engine(), SoundPlayer::Effect::chime, kSoft);
            cell->setLight(true);
            ++answerCount;
            checkLevelDone();
        }
    } else {
        SoundPlayer::playEffect(engine(), SoundPlayer::Effect::wrong, kSoft);
        // Set before showAnswer, which gives this circle the dark picture and the marked ones the
        // light picture.
        cell->wrong = true;
        showAnswer();
        // Takes the level reached, so it must run before the level is cleared.
        run_.ended(engine(), level);
        if (recordBadge) recordBadge->roundEnded();
        level = 0;
        showStep();
        setBlock(inputBlock, true);
        invoke(&CirclesGame::resetField, kWrongRestoreSeconds);
        invoke(&CirclesGame::createTask, kWrongNextSeconds);
    }
    picked_.reset();
}

bool CirclesGame::alreadyFound(const MemoryCell* cell) const {
    // Compares the cells themselves. A handle whose cell is gone yields nullptr and matches no
    // live cell.
    return std::any_of(found_.begin(), found_.end(),
                       [cell](const CellHandle& found) { return found.get() == cell; });
}

void CirclesGame::pickItem() {
    engine().log("11");
    auto hit = engine().pick(engine().input().pointer, kPickDistance);
    if (!hit || hit->object().tag != kTag) return;
    if (MemoryCell* cell = hit->object().getComponent<MemoryCell>()) picked_ = cell;
}

void CirclesGame::checkLevelDone() {
    // answerCount grows by one for each newly found circle, so it can't jump past litCount: with 3
    // lit, the third find passes here.
    if (answerCount != litCount) return;
    // Stays on until hideLit of the next task, about 3.5 s later: 1.5 s of waiting and 2 s of
    // showing.
    setBlock(inputBlock, true);
    ++level;
    run_.stepReached(engine(), level);
    showStep();
    invoke(&CirclesGame::resetField, kSolvedRestoreSeconds);
    invoke(&CirclesGame::createTask, kSolvedNextSeconds);
}

void CirclesGame::showAnswer() {
    for (const CellHandle& cell : fieldCircles) {
        if (!cell) continue;
        if (cell->wrong)
            cell->setLight(false);
        else if (cell->marked)
            cell->setLight(true);
    }
}

// Called only when a task ends, so the label keeps its earlier text through the first task.
void CirclesGame::showStep() {
    if (!stepText) return;
    stepText->text = engine().tr("Step : ") + std::to_string(level);
    engine().platform().announce(stepText->text); // where the last round left the player
}
