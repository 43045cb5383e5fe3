/*
 * Plays a repeat-the-sequence game that drives itself once started. f_StartGame draws the ids and
 * starts the coroutine that shows them, then f_GetItem compares each touch with the id at
 * m_curentStep. A finished or failed task sets the next m_Step and schedules f_StartGame again
 * through invoke. m_Block covers the field from the end of one task until the next has been shown,
 * so touches count only in between.
 */
#include "game/memory/C_MainGame2.h"

#include "engine/Engine.h"
#include "engine/drawing/SpriteView.h"
#include "engine/ui/TextLabel.h"
#include "game/common/C_Sound.h"
#include "game/common/SceneIndex.h"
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

C_MainGame2* C_MainGame2::Instanse = nullptr;

C_MainGame2::~C_MainGame2() {
    // A newer instance may have taken the pointer in awake() before this one is destroyed, and it
    // must keep it.
    if (Instanse == this) Instanse = nullptr;
}

void C_MainGame2::awake() {
    Instanse = this;
}

void C_MainGame2::start() {
    if (C_Sound::Instance) C_Sound::Instance->f_PlayAudio(C_Sound::GameName::memories);
}

void C_MainGame2::update() {
    f_Click();
}

void C_MainGame2::f_Click() {
    const InputFrame& input = engine().input();
    if (input.backDown) {
        C_Sound::playEffect(C_Sound::Effect::backBlip);
        run_.left(engine());
        engine().loadScene(scene::MainMenu);
    }
    if (input.pointerDown) f_GetItem();
}

void C_MainGame2::f_StartControl() {
    // A second start would redraw the list and run two showing coroutines at once, both writing to
    // the same window.
    if (m_Started) return;
    m_Started = true;
    if (m_StartControl) m_StartControl->setActive(false);
    f_StartGame();
}

void C_MainGame2::f_StartGame() {
    // Solving raises m_Step to at least 2, so 1 means the first task or the one after a wrong
    // touch.
    if (m_Step == 1 && recordBadge) recordBadge->roundBegins(progress::Game::Memories); // a new run
    C_Sound::playEffect(C_Sound::Effect::taskStart, kSoft);
    if (m_TextStart) {
        // TRANSLATORS: the English chip keeps its old spelling; write it rightly in yours.
        m_TextStart->text = engine().tr("Curent Step :") + std::to_string(m_Step);
        engine().platform().announce(m_TextStart->text); // where the last round left the player
    }
    f_GenerateTaskID();
    startRoutine(c_StartShowTask());
}

void C_MainGame2::f_GenerateTaskID() {
    ml_TAskID.clear();
    Random& random = engine().random();
    for (int i = 0; i < m_Step; ++i) {
        int a = random.range(0, kPictures);
        // The window has no gap between pictures, so a repeated id would look like one long
        // picture. A repeat is shifted: 4 after 4 becomes 5. For 8 there is no next picture, so a
        // low id is drawn, which can't be 8 again.
        if (i > 0 && a == ml_TAskID[i - 1]) a = a <= 7 ? a + 1 : random.range(1, 6);
        ml_TAskID.push_back(a);
    }
}

Routine C_MainGame2::c_StartShowTask() {
    if (m_Block) m_Block->setEnabled(true);
    // A copy: a wrong touch cannot come while the block is on, but the list is the game's to change.
    const std::vector<int> task = ml_TAskID;
    for (int id : task) {
        if (ms_TaskWindow && id >= 0 && id < static_cast<int>(ml_Sprite.size()))
            ms_TaskWindow->sprite = ml_Sprite[id];
        co_await seconds(kShowSeconds);
    }
    engine().log("null");
    // The last picture goes before the block lifts, so it is no longer in view when touches begin
    // to count.
    if (ms_TaskWindow) ms_TaskWindow->sprite = nullptr;
    if (m_Block) m_Block->setEnabled(false);
    co_await nextFrame();
}

void C_MainGame2::f_GetItem() {
    auto hit = engine().pick(engine().input().pointer, kPickDistance);
    if (!hit || hit->object().tag != kTag) return;
    mc_Cell = hit->object().getComponent<C_Cell>();
    // No task shown yet, or the task already repeated: nothing to compare the touch with.
    if (!mc_Cell || m_curentStep >= static_cast<int>(ml_TAskID.size())) {
        mc_Cell.reset();
        return;
    }
    const int expected = ml_TAskID[m_curentStep];
    engine().log(std::to_string(mc_Cell->f_getID()) + "<><><>" + std::to_string(expected));
    if (mc_Cell->f_getID() == expected) {
        C_Sound::playEffect(C_Sound::Effect::chime);
        mc_Cell->f_SetActive(true);
        ++m_curentStep;
        // The list holds m_Step ids, so this is the last right touch. With m_Step 3, the third one
        // makes it 4, and a longer task follows in 1 s. The old list stays until then, which is
        // why the block goes on first.
        if (m_curentStep == m_Step) {
            if (m_Block) m_Block->setEnabled(true);
            ++m_Step;
            run_.stepReached(engine(), m_Step);
            m_curentStep = 0;
            invoke(&C_MainGame2::f_StartGame, kNextTaskSeconds);
        }
    } else {
        C_Sound::playEffect(C_Sound::Effect::wrong, kSoft);
        if (m_Block) m_Block->setEnabled(true);
        mc_Cell->f_SetActive(false);
        // The run must be closed with the step reached, so this comes before m_Step falls back to
        // 1.
        run_.ended(engine(), m_Step);
        if (recordBadge) recordBadge->roundEnded();
        m_Step = 1;
        m_curentStep = 0;
        invoke(&C_MainGame2::f_StartGame, kAfterWrongSeconds);
    }
    mc_Cell.reset();
}

void C_MainGame2::Back() {
    C_Sound::playEffect(C_Sound::Effect::tap);
    invoke(&C_MainGame2::InvokeLoad, kBackSeconds);
}

void C_MainGame2::InvokeLoad() {
    run_.left(engine()); // the run goes on until the screen is left
    engine().loadScene(scene::MainMenu);
}
