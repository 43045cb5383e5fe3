/*
 * Shows a growing series of pictures and checks that the player repeats it in order. startTask
 * draws taskIds and hands over to the showTask coroutine, and pickItem then walks through the same
 * list with answered as its index. The end of a task, good or bad, sets level, puts answered back
 * to 0 and schedules startTask, so pressStart is needed only once. The input block is on from that
 * moment until the next showing is over.
 */
#include "game/memory/MemoriesGame.h"
#include "game/memory/LeaveByBackKey.h"

#include "engine/Engine.h"
#include "engine/drawing/SpriteView.h"
#include "engine/ui/TextLabel.h"
#include "game/common/SceneIndex.h"
#include "game/common/SoundPlayer.h"
#include "game/progress/RecordBadge.h"

#include <string>

namespace {
constexpr const char* kTag = "GameItem";
constexpr float kPickDistance = 50.0f;
constexpr int kPictures = 9; // picture ids 0 to 8
constexpr float kShowSeconds = 1.0f;
constexpr float kNextTaskSeconds = 1.0f;
constexpr float kAfterWrongSeconds = 2.0f;
constexpr float kBackSeconds = 0.3f;

constexpr float kSoft = 0.6f;
} // namespace

void MemoriesGame::start() {
    if (auto* sound = engine().findComponent<SoundPlayer>())
        sound->playGamePhrase(SoundPlayer::GameName::memories);
}

void MemoriesGame::update() {
    readInput();
}

void MemoriesGame::readInput() {
    const InputFrame& input = engine().input();
    if (input.backDown) leaveByBackKey(engine(), run_);
    if (input.pointerDown) pickItem();
}

void MemoriesGame::pressStart() {
    if (started_) return;
    // Set for good on the first press, so no second showTask can run beside the first.
    started_ = true;
    if (startControl) startControl->setActive(false);
    startTask();
}

void MemoriesGame::startTask() {
    if (level == 1 && recordBadge) recordBadge->roundBegins(progress::Game::Memories); // a new run
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::taskStart, kSoft);
    if (stepText) {
        // TRANSLATORS: the English chip keeps its old spelling; write it rightly in yours.
        stepText->text = engine().tr("Curent Step :") + std::to_string(level);
        engine().platform().announce(stepText->text); // where the last round left the player
    }
    // Must come before showTask, which copies the list when it begins.
    drawTask();
    startRoutine(showTask());
}

void MemoriesGame::drawTask() {
    taskIds.clear();
    Random& random = engine().random();
    for (int i = 0; i < level; ++i) {
        int a = random.range(0, kPictures);
        // Two equal ids in a row could not be told apart in the window, as one picture follows
        // another directly. So 2 after 2 becomes 3, while 8 after 8, with no id 9 to move to,
        // becomes a low id from 1 up.
        if (i > 0 && a == taskIds[i - 1]) a = a <= 7 ? a + 1 : random.range(1, 6);
        taskIds.push_back(a);
    }
}

Routine MemoriesGame::showTask() {
    if (inputBlock) inputBlock->setEnabled(true);
    // A copy: a wrong touch cannot come while the block is on, but the list is the game's to change.
    const std::vector<int> task = taskIds;
    for (int id : task) {
        // An id without a picture leaves the previous one in view but still takes its second, so a
        // task of 4 ids lasts 4 s in any case.
        if (taskWindow && id >= 0 && id < static_cast<int>(pictures.size()))
            taskWindow->sprite = pictures[id];
        co_await seconds(kShowSeconds);
    }
    engine().log("null");
    if (taskWindow) taskWindow->sprite = nullptr;
    if (inputBlock) inputBlock->setEnabled(false);
    co_await nextFrame();
}

void MemoriesGame::pickItem() {
    auto hit = engine().pick(engine().input().pointer, kPickDistance);
    if (!hit || hit->object().tag != kTag) return;
    picked_ = hit->object().getComponent<MemoryCell>();
    // No task shown yet, or the task already repeated: nothing to compare the touch with.
    if (!picked_ || answered >= static_cast<int>(taskIds.size())) {
        // Before the first task the list is empty, so 0 >= 0 already ends here and the index below
        // stays in range.
        picked_.reset();
        return;
    }
    const int expected = taskIds[answered];
    engine().log(std::to_string(picked_->getItemId()) + "<><><>" + std::to_string(expected));
    if (picked_->getItemId() == expected) {
        SoundPlayer::playEffect(engine(), SoundPlayer::Effect::chime);
        picked_->flash(true);
        ++answered;
        if (answered == level) {
            // taskIds still holds the solved task until startTask runs 1 s later, and the block
            // keeps touches from being compared with it.
            if (inputBlock) inputBlock->setEnabled(true);
            ++level;
            run_.stepReached(engine(), level);
            answered = 0;
            invoke(&MemoriesGame::startTask, kNextTaskSeconds);
        }
    } else {
        SoundPlayer::playEffect(engine(), SoundPlayer::Effect::wrong, kSoft);
        if (inputBlock) inputBlock->setEnabled(true);
        picked_->flash(false);
        // Reports the length of the failed task, so it has to precede the return to 1.
        run_.ended(engine(), level);
        if (recordBadge) recordBadge->roundEnded();
        level = 1;
        answered = 0;
        invoke(&MemoriesGame::startTask, kAfterWrongSeconds);
    }
    picked_.reset();
}

void MemoriesGame::goBack() {
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::tap);
    // Only the load is delayed: the run is not marked as left until loadMenu runs.
    invoke(&MemoriesGame::loadMenu, kBackSeconds);
}

void MemoriesGame::loadMenu() {
    run_.left(engine()); // the run goes on until the screen is left
    engine().loadScene(scene::MainMenu);
}
