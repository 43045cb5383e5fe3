#include "game/fifteen/FifteenNumber.h"

#include "engine/Engine.h"
#include "engine/core/NumberFormat.h"
#include "engine/drawing/SpriteView.h"
#include "engine/ui/TextLabel.h"
#include "game/common/C_Sound.h"
#include "game/common/SceneIndex.h"
#include "game/fifteen/C_Split.h"
#include "game/progress/Progress.h"
#include "game/progress/RecordBadge.h"

namespace Assets::scripts::Fifteen {

namespace {
constexpr const char* kTimeKey = "time";

void show(TextLabel* label, bool shown) {
    if (label) label->object().setActive(shown);
}
} // namespace

FifteenNumber* FifteenNumber::instance = nullptr;
int FifteenNumber::n = 4;
int FifteenNumber::m = 4;
int FifteenNumber::nm = 0;

FifteenNumber::~FifteenNumber() {
    if (instance == this) instance = nullptr;
}

void FifteenNumber::awake() {
    FifteenBoard::awake();
    instance = this;
}

void FifteenNumber::start() {
    if (C_Sound::Instance) C_Sound::Instance->f_PlayAudio(C_Sound::GameName::fifthStart);
}

void FifteenNumber::update() {
    if (_go) f_Click();
    if (start_) f_Time();
}

void FifteenNumber::f_Start(SceneObject* button) {
    show(info, false);
    show(winTextTimeCount, false);
    show(winTextLastTimeCount, false);
    show(winText, false);
    if (recordBadge) recordBadge->hide();
    gmo = button;
    if (gmo) gmo->setActive(false);
    start_ = true;
    m_time = 0.0f;
    m_time1 = 0.0f;
    _go = true;
    show(time, true);
    nm = n * m;
    a_sr.assign(nm, nullptr);
    m_toWin.assign(nm, Vec3(0.0f));
    m_toStart.assign(nm, Vec3(0.0f));
    C_Split::sliceNumber(engine(), a_sr, m_toWin, m_toStart, true, 4, 4);
    Emty();
}

void FifteenNumber::f_Time() {
    m_time += deltaTime();
    if (m_time >= 1.0f) {
        m_time = 0.0f; // the part beyond the second is dropped
        m_time1 += 1.0f;
    }
    if (time) time->text = engine().tr("TIME :") + formatFloat(m_time1);
}

void FifteenNumber::f_Escape() {
    C_Sound::playEffect(C_Sound::Effect::backBlip);
    engine().loadScene("Main");
}

void FifteenNumber::f_MoveAccepted() {
    C_Sound::playEffect(C_Sound::Effect::tock);
}

bool FifteenNumber::f_Win() {
    if (!f_AllHome()) return false;
    m_empty->color = Color(255.0f);
    _go = false;
    if (gmo) gmo->setActive(true);
    start_ = false;
    show(winText, true);
    f_SetLastTime();
    if (recordBadge) recordBadge->roundBegins(progress::Game::Fifteen);
    progress::roundFinished(engine(), progress::Game::Fifteen, static_cast<int>(m_time1));
    if (recordBadge) recordBadge->roundEnded();
    show(time, false);
    if (C_Sound::Instance) C_Sound::Instance->f_PlayAudio(C_Sound::GameName::fifthEnd);
    MoveToCenter();
    return true;
}

void FifteenNumber::f_SetLastTime() {
    engine().log("Text");
    // Removed at the end of the frame: the win's last steps still find the tiles.
    if (pazlearray) pazlearray->destroy();
    show(info, true);
    show(winTextTimeCount, true);
    show(winTextLastTimeCount, true);
    const int stored = f_GetKey(engine().prefs(), kTimeKey);
    // TRANSLATORS: the English keeps its old wording ("YOU TIME"); write "your time" rightly in yours.
    if (winTextTimeCount) winTextTimeCount->text = engine().tr("YOU TIME IS : ") + formatFloat(m_time1);
    if (winTextLastTimeCount) winTextLastTimeCount->text = engine().tr("YOU LAST TIME IS : ") + std::to_string(stored);
    // The key keeps the longest finishing time.
    if (m_time1 > static_cast<float>(stored)) engine().prefs().setInt(kTimeKey, static_cast<int>(m_time1));
}

int FifteenNumber::f_GetKey(const Preferences& prefs, const std::string& _key) {
    return prefs.getInt(_key, 0);
}

void FifteenNumber::Back() {
    C_Sound::playEffect(C_Sound::Effect::tap);
    engine().loadScene(scene::MainMenu);
}

} // namespace Assets::scripts::Fifteen
