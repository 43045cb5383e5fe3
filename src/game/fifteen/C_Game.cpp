/*
 * Runs one visit to the picture puzzle: it deals the board as the scene starts, reads clicks until
 * the win, then reports the solve time. The arrays are sized before the slicer gets them, and the
 * empty tile is taken only once they are filled.
 */
#include "game/fifteen/C_Game.h"

#include "engine/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/drawing/SpriteView.h"
#include "game/fifteen/C_Split.h"
#include "game/progress/Progress.h"
#include "game/progress/RecordBadge.h"

#include <cmath>

namespace Assets::scripts::Fifteen {

int C_Game::n = 4;
int C_Game::m = 4;
int C_Game::nm = 0;

void C_Game::start() {
    nm = n * m;
    a_sr.assign(nm, nullptr);
    m_toWin.assign(nm, Vec3(0.0f));
    m_toStart.assign(nm, Vec3(0.0f));
    C_Split::slice(engine(), sp, n, m, a_sr, m_toWin, m_toStart, true);
    Emty();
    m_empty->color = Color(0.0f, 0.0f, 0.0f, 255.0f);
    m_StartedAt = engine().time();
}

void C_Game::update() {
    if (_go) f_Click();
}

void C_Game::f_Escape() {
    engine().loadScene("Main");
}

void C_Game::f_MoveEnded(bool won) {
    engine().log(won ? "True" : "False");
}

// Returns false without side effects until every tile is home. After that _go is off, so update
// reads no more clicks.
bool C_Game::f_Win() {
    if (!f_AllHome()) return false;
    m_empty->color = Color(255.0f);
    _go = false;
    MoveToCenter();
    // Timed for the records only: the game itself shows no clock.
    const int seconds = static_cast<int>(std::floor(engine().time() - m_StartedAt + frame_time::kTolerance));
    // The badge is optional; the round is recorded with or without it.
    if (recordBadge) recordBadge->roundBegins(progress::Game::Picture);
    progress::roundFinished(engine(), progress::Game::Picture, seconds);
    if (recordBadge) recordBadge->roundEnded();
    return true;
}

} // namespace Assets::scripts::Fifteen
