/*
 * Runs the numbers game as a chain of timed steps. The first touch calls createTask(), which sets
 * a timer for coverCells(); from then on a solved or failed task sets the timers for removeAll()
 * and the next createTask(). Touches reach the cells through pickItem(), and inputBlock is the
 * shared gate that is on while numbers show, cells move or a task is over. answering_ and
 * swapping_ together decide who may open that gate. Cells are kept as weak handles, so code that
 * runs after a wait must ask again which ones still live.
 */
#include "game/memory/NumbersGame.h"
#include "game/memory/LeaveByBackKey.h"

#include "engine/drawing/SpriteView.h"
#include "engine/picking/HitArea.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "game/common/SceneIndex.h"
#include "game/common/SoundPlayer.h"
#include "game/progress/RecordBadge.h"

#include <algorithm>
#include <string>

namespace {
constexpr const char* kTag = "GameItem";
constexpr float kPickDistance = 50.0f;
constexpr int kNumbers = 10; // 0 to 9
constexpr float kCoverSeconds = 1.5f;
// Each removal delay must stay shorter than its next-task delay (0.5 before 1.3, 1.0 before 2.0).
// removeAll() finds the old cells through cells_, which createTask() clears and refills, so in the
// other order it would remove the new cells and leave the old ones standing.
constexpr float kSolvedDestroySeconds = 0.5f;
constexpr float kSolvedNextSeconds = 1.3f;
constexpr float kWrongDestroySeconds = 1.0f;
constexpr float kWrongNextSeconds = 2.0f;
constexpr int kLastLevelWithoutSwap = 7;
constexpr int kSwapFrom = 51;      // of a draw from 0 to 99
constexpr float kSwapSpeed = 5.0f; // world units a second
// Where a new cell stands, world units.
constexpr float kMinX = -3.0f, kMaxX = 3.0f;
constexpr float kMinY = -3.0f, kMaxY = 3.4f;

constexpr float kSoft = 0.6f;

void setBlock(BoxHitArea* block, bool on) {
    if (block) block->setEnabled(on);
}
} // namespace

void NumbersGame::start() {
    if (auto* sound = engine().findComponent<SoundPlayer>())
        sound->playGamePhrase(SoundPlayer::GameName::numbers);
}

void NumbersGame::update() {
    readInput();
}

void NumbersGame::readInput() {
    const InputFrame& input = engine().input();
    if (input.backDown) leaveByBackKey(engine(), run_);
    // A touch on a screen control (Back) is the control's: it neither opens a cell under it nor starts.
    if (!input.pointerDown || touchOnControl()) return;
    // On the first touch no task exists yet: with taskIds empty, pickItem() turns a touched cell
    // away because 0 answered is already the whole task.
    pickItem();
    if (waitingForFirstTouch) {
        waitingForFirstTouch = false;
        if (startHint) startHint->object().setActive(false);
        if (levelText) levelText->object().setActive(true);
        createTask();
    }
}

bool NumbersGame::touchOnControl() const {
    if (!screenUi) return false;
    Vec2 screen = engine().input().pointer;
    // Pointer y runs up from the bottom, so it is flipped: on a screen 1920 high, a pointer at y
    // 1900 becomes canvas y 20.
    Vec2 canvas{screen.x, screenUi->pixelSize().y - screen.y}; // canvas pixels run down from the top
    return screenUi->controlAt(canvas) != nullptr;
}

// The upper bound of range() is exclusive: levels 1 to 3 give 2 or 3 cells, and levels from 21 on
// give 7 to 10, which is as many as there are different numbers.
int NumbersGame::countForLevel(int count) {
    Random& random = engine().random();
    if (count <= 0) return 2;
    if (count <= 3) return random.range(2, 4);
    if (count <= 5) return random.range(3, 5);
    if (count <= 7) return random.range(3, 6);
    if (count <= 10) return random.range(4, 7);
    if (count <= 15) return random.range(5, 8);
    if (count <= 20) return random.range(5, 9);
    return random.range(7, 11);
}

// Draws again until the number is new, so it would never return if ids already held all ten.
// createTask() keeps to this by capping the count at kNumbers.
void NumbersGame::addToTask(std::vector<int>& ids) {
    int id = engine().random().range(0, kNumbers);
    while (std::find(ids.begin(), ids.end(), id) != ids.end())
        id = engine().random().range(0, kNumbers);
    ids.push_back(id);
}

// The place is not checked against the other cells; a cell that lands on another relies on
// MemoryCell's own jump.
Vec3 NumbersGame::randomPosition() {
    Random& random = engine().random();
    float x = random.range(kMinX, kMaxX);
    float y = random.range(kMinY, kMaxY);
    return {x, y, 0.0f};
}

void NumbersGame::createTask() {
    // Level 0 comes both at the first start and after a wrong cell, since pickItem() resets the
    // level before it schedules the next task.
    if (level == 0 && recordBadge) recordBadge->roundBegins(progress::Game::Numbers); // a new run
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::taskStart, kSoft);
    cells_.clear();
    // Lowered before the new numbers appear, so a swap that ends now cannot open the input while
    // they can be read.
    answering_ = false;
    setBlock(inputBlock, true);
    const int n = std::min(countForLevel(level), kNumbers);
    taskSize_ = n;
    std::vector<int> ids;
    for (int i = 0; i < n; ++i)
        addToTask(ids);
    // The sorted order is the answer key: pickItem() compares the cell opened as number k with
    // taskIds[k].
    std::sort(ids.begin(), ids.end());
    taskIds = ids;
    if (cellTemplate) {
        for (int id : taskIds) {
            SceneObject& made = engine().instantiate(cellTemplate, randomPosition());
            MemoryCell* cell = made.getComponent<MemoryCell>();
            if (!cell) continue;
            cell->itemId = id;
            cell->setText(std::to_string(id));
            cells_.emplace_back(cell);
        }
    }
    invoke(&NumbersGame::coverCells, kCoverSeconds);
}

void NumbersGame::coverCells() {
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::cover, kSoft);
    for (MemoryCell* cell : liveCells())
        cell->showSprite(true);
    // Must be set before a swap starts, because swapSteps() opens the input on arrival only while
    // this is true.
    answering_ = true;
    // Input opens now unless cells are in motion; a running swap opens it when the cells arrive.
    if (level <= kLastLevelWithoutSwap) {
        engine().log("blick off");
        if (!swapping_) setBlock(inputBlock, false);
        return;
    }
    // A draw of 50 leaves the cells in place and 51 swaps them, so 49 draws in 100 swap.
    int r = engine().random().range(0, 100);
    if (r >= kSwapFrom) {
        engine().log("WTF");
        swapTwoCells();
    }
    // Counts on swapSteps() having raised swapping_ before its first wait; a swap under way then
    // keeps the block on and lifts it itself.
    if (!swapping_) setBlock(inputBlock, false);
}

// Skips handles whose cell is gone. The raw pointers are for immediate use; across a wait keep a
// CellHandle instead, as swapSteps() does.
std::vector<MemoryCell*> NumbersGame::liveCells() const {
    std::vector<MemoryCell*> live;
    for (const CellHandle& handle : cells_)
        if (MemoryCell* cell = handle.get()) live.push_back(cell);
    return live;
}

void NumbersGame::swapTwoCells() {
    if (swapping_) {
        engine().log("swap refused: a swap runs");
        return;
    }
    if (liveCells().size() < 2) {
        engine().log("swap refused: fewer than two cells");
        return;
    }
    startRoutine(swapSteps());
}

Routine NumbersGame::swapSteps() {
    std::vector<MemoryCell*> live = liveCells();
    const int count = static_cast<int>(live.size());
    Random& random = engine().random();
    const int i = random.range(0, count);
    int y = random.range(0, count);
    while (y == i)
        y = random.range(0, count); // ends: swapTwoCells starts a swap only with two cells or more
    CellHandle first = live[i], second = live[y];
    // The two cells cross on their way and must not jump aside when they touch.
    first->mayJump = false;
    second->mayJump = false;
    // Both ends are recorded before anything moves, so each cell heads for a fixed place and not
    // for the other moving cell.
    const Vec3 p = first->object().position();
    const Vec3 q = second->object().position();
    swapping_ = true;
    setBlock(inputBlock, true); // cells in motion are never picked
    while (first && second) {
        const float step = kSwapSpeed * deltaTime();
        first->object().setPosition(math::moveTowards(first->object().position(), q, step));
        second->object().setPosition(math::moveTowards(second->object().position(), p, step));
        // Both cells cover the same distance with the same step, so the first one's arrival stands
        // for both. The exact comparison needs moveTowards to land on its target. Cells 3 units
        // apart take about 0.6 s.
        if (first->object().position() == q) {
            swapping_ = false;
            if (answering_) setBlock(inputBlock, false);
            co_return;
        }
        co_await nextFrame();
    }
    swapping_ = false; // the task's cells went (the task ended): the block stays as the task left it
}

void NumbersGame::pickItem() {
    auto hit = engine().pick(engine().input().pointer, kPickDistance);
    if (!hit || hit->object().tag != kTag) return;
    picked_ = hit->object().getComponent<MemoryCell>();
    if (!picked_) return;
    engine().log(picked_->marked ? "True" : "False");
    // An opened cell does not count twice, and the second test keeps answered_ a valid index into
    // taskIds.
    if (picked_->marked || answered_ >= static_cast<int>(taskIds.size())) {
        picked_.reset();
        return;
    }
    // With taskIds 2, 5, 9 and one cell already opened, answered_ is 1 and 5 is expected.
    const int expected = taskIds[answered_];
    engine().log(std::to_string(picked_->getItemId()) + "<><><>" + std::to_string(expected));
    picked_->showSprite(false);
    picked_->marked = true;
    if (picked_->getItemId() == expected) {
        SoundPlayer::playEffect(engine(), SoundPlayer::Effect::chime);
        ++answered_;
        if (answered_ == taskSize_) {
            answering_ = false;
            setBlock(inputBlock, true);
            // Raised before stepReached() and showLevel(), so both get the new level. The block
            // stays on until the next task has been covered.
            ++level;
            run_.stepReached(engine(), level);
            answered_ = 0;
            showLevel();
            invoke(&NumbersGame::removeAll, kSolvedDestroySeconds);
            invoke(&NumbersGame::createTask, kSolvedNextSeconds);
        }
    } else {
        answering_ = false;
        SoundPlayer::playEffect(engine(), SoundPlayer::Effect::wrong);
        setBlock(inputBlock, true);
        uncoverAll();
        // The run must be told the level it reached before that level is reset to 0 below.
        run_.ended(engine(), level);
        if (recordBadge) recordBadge->roundEnded();
        level = 0;
        showLevel();
        invoke(&NumbersGame::removeAll, kWrongDestroySeconds);
        answered_ = 0;
        invoke(&NumbersGame::createTask, kWrongNextSeconds);
    }
    picked_.reset();
}

void NumbersGame::showLevel() {
    if (!levelText) return;
    levelText->text = engine().tr("Curent Step :") + std::to_string(level);
    engine().platform().announce(levelText->text); // where the last round left the player
}

void NumbersGame::uncoverAll() {
    engine().log("sjow");
    for (MemoryCell* cell : liveCells())
        cell->showSprite(false);
}

void NumbersGame::removeAll() {
    for (MemoryCell* cell : liveCells())
        cell->removeFromBoard();
}

void NumbersGame::goBack() {
    SoundPlayer::playEffect(engine(), SoundPlayer::Effect::tap);
    run_.left(engine());
    engine().loadScene(scene::MainMenu);
}
