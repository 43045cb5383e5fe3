#include "game/common/C_Effects.h"

#include "engine/core/SceneObject.h"

namespace {
constexpr float kTurnSpeed = 5.0f; ///< scale units a second
/// A step reaches a touch further than its length, so that the float rounding of twelve steps of 1/12
/// does not leave a sliver for a thirteenth frame: a full turn takes 0.2 s at any frame rate.
constexpr float kLandingSlack = 1.0001f;
const Vec3 kShown{1.0f, 1.0f, 1.0f};
const Vec3 kTurnedAway{1.0f, 0.0f, 1.0f};
} // namespace

C_Effects* C_Effects::Instance = nullptr;

C_Effects::~C_Effects() {
    if (Instance == this) Instance = nullptr;
}

void C_Effects::awake() {
    Instance = this;
}

void C_Effects::f_ShowUI(SceneObject* panel, bool show) {
    f_Turn(panel, show ? kShown : kTurnedAway);
}

void C_Effects::f_Turn(SceneObject* panel, Vec3 turnDest) {
    if (!panel) return;
    const unsigned request = ++m_Requests;
    m_Newest[panel] = request;
    startRoutine(c_Turn({panel, turnDest, request}));
}

Routine C_Effects::c_Turn(TurnArgs arg) {
    SceneObject* panel = arg.panel;
    const Vec3 destination = arg.turnDest;
    for (;;) {
        if (m_Newest[panel] != arg.request) co_return; // a newer turn of this panel took over
        if (glm::distance(panel->localScale(), destination) == 0.0f) {
            co_await nextFrame();
            co_return;
        }
        panel->setLocalScale(
            math::moveTowards(panel->localScale(), destination, kTurnSpeed * deltaTime() * kLandingSlack));
        co_await nextFrame();
    }
}
