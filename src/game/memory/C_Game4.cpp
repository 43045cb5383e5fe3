/*
 * Waits for the start animation's permission, then alternates between showing a task and reading
 * answers. f_CreateTask lights random circles behind a shut block, f_SetDeffColor returns them to
 * their default look after two seconds and opens it, and f_Click takes a circle on press and
 * judges it on release. IsActive on the cells is the answer key throughout, and m_Found with
 * answerCount tells how much of it is solved. Both outcomes shut the block and schedule f_Restore,
 * then f_CreateTask.
 */
#include "game/memory/C_Game4.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationController.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/common/C_Sound.h"
#include "game/common/SceneIndex.h"
#include "game/memory/C_CanStart.h"
#include "game/progress/RecordBadge.h"

#include <algorithm>
#include <string>

namespace {
constexpr const char* kTag = "GameItem";
constexpr float kPickDistance = 50.0f;
constexpr float kShowSeconds = 2.0f;
constexpr float kSolvedRestoreSeconds = 1.0f;
constexpr float kSolvedNextSeconds = 1.5f;
constexpr float kWrongRestoreSeconds = 1.5f;
constexpr float kWrongNextSeconds = 3.0f;

constexpr float kSoft = 0.6f;

void setBlock(BoxHitArea* block, bool on) {
    if (block) block->setEnabled(on);
}
} // namespace

C_Game4* C_Game4::Instance = nullptr;

C_Game4::~C_Game4() {
    if (Instance == this) Instance = nullptr;
}

void C_Game4::awake() {
    Instance = this;
}

void C_Game4::start() {
    if (C_Sound::Instance) C_Sound::Instance->f_PlayAudio(C_Sound::GameName::circls);
}

void C_Game4::update() {
    // f_StartBut only sets the animation going; the first task waits here until camStart is
    // raised.
    if (!C_CanStart::Instance || !C_CanStart::Instance->camStart) return;
    if (f_Start) {
        f_CreateTask();
        f_Start = false;
        return;
    }
    f_Click();
}

void C_Game4::f_StartBut() {
    if (start_) start_->object().setActive(false);
    if (step) step->object().setActive(true);
    if (info) info->object().setActive(false);
    C_Sound::playEffect(C_Sound::Effect::tock, kSoft);
    if (ma_Animator) ma_Animator->setBool("start", true);
}

void C_Game4::Back() {
    C_Sound::playEffect(C_Sound::Effect::tap);
    engine().log("1222");
    run_.left(engine());
    engine().loadScene(scene::MainMenu);
}

// Upper bounds are excluded: levels 1 to 3 light 1 or 2 circles, and a level above 20 lights 7 to
// 10.
int C_Game4::f_GetCount(int count) {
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

void C_Game4::f_CreateTask() {
    if (m_Step == 0 && recordBadge) recordBadge->roundBegins(progress::Game::Circles); // a new run
    C_Sound::playEffect(C_Sound::Effect::taskStart, kSoft);
    // Must precede the draw: a circle still marked from the last task would be passed over by
    // f_GenerateID yet accepted as an answer.
    f_Restore();
    setBlock(m_Block, true);
    int circles = 0;
    for (const CellHandle& cell : ml_Cell)
        if (cell) ++circles;
    // A field smaller than the task lights every circle it has, rather than searching for ever.
    const int n = std::min(f_GetCount(m_Step), circles);
    // Takes the capped count: at 7 drawn with 5 circles it is 5, so the task can still be
    // completed.
    lvlCountItems = n;
    engine().log(std::to_string(n));
    for (int i = 0; i < n; ++i)
        f_GenerateID();
    engine().log("next");
    invoke(&C_Game4::f_SetDeffColor, kShowSeconds);
}

void C_Game4::f_GenerateID() {
    const int count = static_cast<int>(ml_Cell.size());
    for (;;) {
        const CellHandle& drawn = ml_Cell[engine().random().range(0, count)];
        if (!drawn || drawn->IsActive) continue; // f_CreateTask lights no more circles than there are
        drawn->IsActive = true;
        drawn->SetLaghtDarkCell(true);
        return;
    }
}

// Only the look goes back; IsActive stays set, as f_Click judges answers by it.
void C_Game4::f_SetDeffColor() {
    for (const CellHandle& cell : ml_Cell)
        if (cell && cell->IsActive) cell->f_SetDefault();
    setBlock(m_Block, false);
}

void C_Game4::f_Restore() {
    for (const CellHandle& cell : ml_Cell) {
        if (!cell) continue;
        cell->IsActive = false;
        cell->wrong = false;
        cell->f_SetDefault();
    }
    m_Found.clear();
    answerCount = 0;
}

void C_Game4::f_Click() {
    const InputFrame& input = engine().input();
    if (input.backDown) {
        C_Sound::playEffect(C_Sound::Effect::backBlip);
        run_.left(engine());
        engine().loadScene(scene::MainMenu);
    }
    if (input.pointerDown) f_GetItem();
    // The release is not picked again: it answers for the circle pressed, wherever the pointer has
    // gone since.
    if (!input.pointerUp || !mc_Cell) return;
    C_Cell* cell = mc_Cell.get();
    if (cell->IsActive) {
        // A circle already found in this task counts once: a further release on it does nothing.
        if (!f_Found(cell)) {
            m_Found.emplace_back(cell);
            C_Sound::playEffect(C_Sound::Effect::chime, kSoft);
            cell->SetLaghtDarkCell(true);
            ++answerCount;
            f_LvlCompleted();
        }
    } else {
        C_Sound::playEffect(C_Sound::Effect::wrong, kSoft);
        // Marked before f_ShowAll, which tells the wrong circle by this flag.
        cell->wrong = true;
        f_ShowAll();
        // Needs the level reached, so m_Step is zeroed after it; f_CreateTask reads that zero as a
        // new run.
        run_.ended(engine(), m_Step);
        if (recordBadge) recordBadge->roundEnded();
        m_Step = 0;
        f_SetText();
        setBlock(m_Block, true);
        invoke(&C_Game4::f_Restore, kWrongRestoreSeconds);
        // Comes 1.5 s after the restore, so the field rests in its default look before new circles
        // light up.
        invoke(&C_Game4::f_CreateTask, kWrongNextSeconds);
    }
    mc_Cell.reset();
}

bool C_Game4::f_Found(const C_Cell* cell) const {
    return std::any_of(m_Found.begin(), m_Found.end(),
                       [cell](const CellHandle& found) { return found.get() == cell; });
}

void C_Game4::f_GetItem() {
    engine().log("11");
    auto hit = engine().pick(engine().input().pointer, kPickDistance);
    if (!hit || hit->object().tag != kTag) return;
    if (C_Cell* cell = hit->object().getComponent<C_Cell>()) mc_Cell = cell;
}

void C_Game4::f_LvlCompleted() {
    // Counts distinct circles: with three lit, the third different find ends the task.
    if (answerCount != lvlCountItems) return;
    setBlock(m_Block, true);
    ++m_Step;
    run_.stepReached(engine(), m_Step);
    f_SetText();
    invoke(&C_Game4::f_Restore, kSolvedRestoreSeconds);
    invoke(&C_Game4::f_CreateTask, kSolvedNextSeconds);
}

void C_Game4::f_ShowAll() {
    for (const CellHandle& cell : ml_Cell) {
        if (!cell) continue;
        // The touched wrong circle goes dark, the circles of the task light up, and the rest keep
        // their look.
        if (cell->wrong)
            cell->SetLaghtDarkCell(false);
        else if (cell->IsActive)
            cell->SetLaghtDarkCell(true);
    }
}

void C_Game4::f_SetText() {
    // Without a label there is no announcement either.
    if (!m_StepText) return;
    m_StepText->text = engine().tr("Step : ") + std::to_string(m_Step);
    engine().platform().announce(m_StepText->text); // where the last round left the player
}
