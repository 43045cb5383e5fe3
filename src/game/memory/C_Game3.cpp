/*
 * Runs the numbers game as a chain of timed calls, with touches read each frame in between.
 * f_CreateTask deals the cells and shuts input, f_SetCircleActive covers them and may start a
 * swap, and f_GetItem checks an opened cell against the sorted ml_TAskID. The end of a task,
 * solved or wrong, shuts input again and schedules f_DestroyAll before the next f_CreateTask,
 * which closes the circle. m_Block, m_Swapping and m_Answering together decide when touches reach
 * the cells. m_Cells holds handles, so a cell destroyed meanwhile is skipped.
 */
#include "game/memory/C_Game3.h"

#include "engine/drawing/SpriteView.h"
#include "engine/picking/HitArea.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "game/common/C_Sound.h"
#include "game/common/SceneIndex.h"
#include "game/progress/RecordBadge.h"

#include <algorithm>
#include <string>

namespace {
constexpr const char* kTag = "GameItem";
constexpr float kPickDistance = 50.0f;
constexpr int kNumbers = 10; // 0 to 9
constexpr float kCoverSeconds = 1.5f;
constexpr float kSolvedDestroySeconds = 0.5f;
constexpr float kSolvedNextSeconds = 1.3f;
constexpr float kWrongDestroySeconds = 1.0f;
constexpr float kWrongNextSeconds = 2.0f;
constexpr int kLastLevelWithoutSwap = 7;
// Draws from 51 to 99 swap: 49 of the 100 values, so 49 tasks in 100 on average.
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

C_Game3* C_Game3::Instanse = nullptr;

C_Game3::~C_Game3() {
    if (Instanse == this) Instanse = nullptr;
}

void C_Game3::awake() {
    Instanse = this;
}

void C_Game3::start() {
    if (C_Sound::Instance) C_Sound::Instance->f_PlayAudio(C_Sound::GameName::numbers);
}

void C_Game3::update() {
    f_Click();
}

void C_Game3::f_Click() {
    const InputFrame& input = engine().input();
    if (input.backDown) {
        C_Sound::playEffect(C_Sound::Effect::backBlip);
        run_.left(engine());
        engine().loadScene(scene::MainMenu);
    }
    // A touch on a screen control (Back) is the control's: it neither opens a cell under it nor starts.
    if (!input.pointerDown || f_TouchOnControl()) return;
    // Comes before the first deal: ml_TAskID is still empty then, so the touch that starts the
    // game cannot open a cell as an answer.
    f_GetItem();
    if (m_First) {
        m_First = false;
        if (m_TextStart) m_TextStart->object().setActive(false);
        if (m_Count) m_Count->object().setActive(true);
        f_CreateTask();
    }
}

bool C_Game3::f_TouchOnControl() const {
    if (!m_Ui) return false;
    Vec2 screen = engine().input().pointer;
    Vec2 canvas{screen.x, m_Ui->pixelSize().y - screen.y}; // canvas pixels run down from the top
    return m_Ui->controlAt(canvas) != nullptr;
}

// The upper bound of a draw is excluded: level 4 gives range(3, 5), so 3 or 4 cells, and levels
// above 20 give 7 to 10, at most as many as there are different numbers.
int C_Game3::f_GetCount(int count) {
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

// Draws again on each repeat, so it ends only while ids holds fewer than kNumbers different
// values; f_CreateTask keeps to that with its cap.
void C_Game3::f_GenerateID(std::vector<int>& ids) {
    int id = engine().random().range(0, kNumbers);
    while (std::find(ids.begin(), ids.end(), id) != ids.end())
        id = engine().random().range(0, kNumbers);
    ids.push_back(id);
}

Vec3 C_Game3::f_getPos() {
    Random& random = engine().random();
    float x = random.range(kMinX, kMaxX);
    float y = random.range(kMinY, kMaxY);
    return {x, y, 0.0f};
}

void C_Game3::f_CreateTask() {
    if (m_Step == 0 && recordBadge) recordBadge->roundBegins(progress::Game::Numbers); // a new run
    C_Sound::playEffect(C_Sound::Effect::taskStart, kSoft);
    m_Cells.clear();
    m_Answering = false;
    setBlock(m_Block, true);
    const int n = std::min(f_GetCount(m_Step), kNumbers);
    m_MaxStepInRound = n;
    std::vector<int> ids;
    for (int i = 0; i < n; ++i)
        f_GenerateID(ids);
    // The sorted list is the answer key: a draw of 7, 2, 5 becomes 2, 5, 7, and m_curentStep walks
    // it from the front.
    std::sort(ids.begin(), ids.end());
    ml_TAskID = ids;
    if (itempref) {
        for (int id : ml_TAskID) {
            SceneObject& made = engine().instantiate(itempref, f_getPos());
            C_Cell* cell = made.getComponent<C_Cell>();
            if (!cell) continue;
            cell->m_IDl = id;
            cell->f_SetText(std::to_string(id));
            m_Cells.emplace_back(cell);
        }
    }
    invoke(&C_Game3::f_SetCircleActive, kCoverSeconds);
}

void C_Game3::f_SetCircleActive() {
    C_Sound::playEffect(C_Sound::Effect::cover, kSoft);
    // Turning the sprite view on hides the number: the view is the circle over it.
    for (C_Cell* cell : f_LiveCells())
        cell->f_SpriterendererSwitch(true);
    // Set before a swap can start, since c_replace opens the block at its end only while this is
    // true.
    m_Answering = true;
    // Input opens now unless cells are in motion; a running swap opens it when the cells arrive.
    if (m_Step <= kLastLevelWithoutSwap) {
        engine().log("blick off");
        if (!m_Swapping) setBlock(m_Block, false);
        return;
    }
    int r = engine().random().range(0, 100);
    if (r >= kSwapFrom) {
        engine().log("WTF");
        f_Raplace();
    }
    if (!m_Swapping) setBlock(m_Block, false);
}

std::vector<C_Cell*> C_Game3::f_LiveCells() const {
    std::vector<C_Cell*> live;
    for (const CellHandle& handle : m_Cells)
        if (C_Cell* cell = handle.get()) live.push_back(cell);
    return live;
}

void C_Game3::f_Raplace() {
    if (m_Swapping) {
        engine().log("swap refused: a swap runs");
        return;
    }
    if (f_LiveCells().size() < 2) {
        engine().log("swap refused: fewer than two cells");
        return;
    }
    startRoutine(c_replace());
}

Routine C_Game3::c_replace() {
    std::vector<C_Cell*> live = f_LiveCells();
    const int count = static_cast<int>(live.size());
    Random& random = engine().random();
    const int i = random.range(0, count);
    int y = random.range(0, count);
    while (y == i)
        y = random.range(0, count); // ends: f_Raplace starts a swap only with two cells or more
    CellHandle first = live[i], second = live[y];
    // The swapped cells may cross others on their way; a jump from C_Cell would throw them off the
    // path to q and p.
    first->m_canReplace = false;
    second->m_canReplace = false;
    const Vec3 p = first->object().position();
    const Vec3 q = second->object().position();
    m_Swapping = true;
    setBlock(m_Block, true); // cells in motion are never picked
    while (first && second) {
        const float step = kSwapSpeed * deltaTime();
        first->object().setPosition(math::moveTowards(first->object().position(), q, step));
        second->object().setPosition(math::moveTowards(second->object().position(), p, step));
        // One check serves both: they travel the same distance with the same step and arrive
        // together. Cells 4 units apart need about 0.8 s at 5 units a second.
        if (first->object().position() == q) {
            m_Swapping = false;
            if (m_Answering) setBlock(m_Block, false);
            co_return;
        }
        co_await nextFrame();
    }
    m_Swapping = false; // the task's cells went (the task ended): the block stays as the task left it
}

void C_Game3::f_GetItem() {
    auto hit = engine().pick(engine().input().pointer, kPickDistance);
    if (!hit || hit->object().tag != kTag) return;
    mc_Cell = hit->object().getComponent<C_Cell>();
    if (!mc_Cell) return;
    engine().log(mc_Cell->IsActive ? "True" : "False");
    // An opened cell is passed over without penalty, so a second touch on it neither counts as
    // progress nor ends the run.
    if (mc_Cell->IsActive || m_curentStep >= static_cast<int>(ml_TAskID.size())) {
        mc_Cell.reset();
        return;
    }
    // With 2, 5, 7 and m_curentStep at 1, this is 5: opening 7 now loses, opening 5 moves on to
    // index 2.
    const int expected = ml_TAskID[m_curentStep];
    engine().log(std::to_string(mc_Cell->f_getID()) + "<><><>" + std::to_string(expected));
    mc_Cell->f_SpriterendererSwitch(false);
    mc_Cell->IsActive = true;
    if (mc_Cell->f_getID() == expected) {
        C_Sound::playEffect(C_Sound::Effect::chime);
        ++m_curentStep;
        if (m_curentStep == m_MaxStepInRound) {
            m_Answering = false;
            setBlock(m_Block, true);
            ++m_Step;
            run_.stepReached(engine(), m_Step);
            m_curentStep = 0;
            f_StartGame();
            // The old cells must go first, at 0.5 s: f_DestroyAll works on m_Cells, which
            // f_CreateTask refills at 1.3 s, so the other order would destroy the new task.
            invoke(&C_Game3::f_DestroyAll, kSolvedDestroySeconds);
            invoke(&C_Game3::f_CreateTask, kSolvedNextSeconds);
        }
    } else {
        m_Answering = false;
        C_Sound::playEffect(C_Sound::Effect::wrong);
        setBlock(m_Block, true);
        f_ShowAllCircle();
        // Takes the level reached, so it must come before m_Step is zeroed; the zero also makes
        // the next f_CreateTask begin a new run.
        run_.ended(engine(), m_Step);
        if (recordBadge) recordBadge->roundEnded();
        m_Step = 0;
        f_StartGame();
        invoke(&C_Game3::f_DestroyAll, kWrongDestroySeconds);
        m_curentStep = 0;
        invoke(&C_Game3::f_CreateTask, kWrongNextSeconds);
    }
    mc_Cell.reset();
}

// Starts nothing: it rewrites the level label and announces it, and without a label does neither.
void C_Game3::f_StartGame() {
    if (!m_Count) return;
    m_Count->text = engine().tr("Curent Step :") + std::to_string(m_Step);
    engine().platform().announce(m_Count->text); // where the last round left the player
}

void C_Game3::f_ShowAllCircle() {
    engine().log("sjow");
    for (C_Cell* cell : f_LiveCells())
        cell->f_SpriterendererSwitch(false);
}

void C_Game3::f_DestroyAll() {
    for (C_Cell* cell : f_LiveCells())
        cell->f_Destroy();
}

void C_Game3::Back() {
    C_Sound::playEffect(C_Sound::Effect::tap);
    run_.left(engine());
    engine().loadScene(scene::MainMenu);
}
