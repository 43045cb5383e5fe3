#include "game/common/PanelTurn.h"

#include "engine/core/SceneObject.h"

namespace {
constexpr float kTurnSpeed = 5.0f; ///< scale units a second
/// A step reaches a touch further than its length, so that the float rounding of twelve steps of 1/12
/// does not leave a sliver for a thirteenth frame: a full turn takes 0.2 s at any frame rate.
constexpr float kLandingSlack = 1.0001f;
const Vec3 kShown{1.0f, 1.0f, 1.0f};
const Vec3 kTurnedAway{1.0f, 0.0f, 1.0f};
} // namespace

void PanelTurn::showPanel(SceneObject* panel, bool show) {
    turn(panel, show ? kShown : kTurnedAway);
}

void PanelTurn::turn(SceneObject* panel, Vec3 destination) {
    if (!panel) return;
    const unsigned request = ++requests_;
    newest_[panel] = request;
    startRoutine(turnSteps({panel, destination, request}));
}

Routine PanelTurn::turnSteps(TurnRequest arg) {
    SceneObject* panel = arg.panel;
    const Vec3 destination = arg.destination;
    for (;;) {
        if (newest_[panel] != arg.request) co_return; // a newer turn of this panel took over
        if (glm::distance(panel->localScale(), destination) == 0.0f) {
            co_await nextFrame();
            co_return;
        }
        panel->setLocalScale(
            math::moveTowards(panel->localScale(), destination, kTurnSpeed * deltaTime() * kLandingSlack));
        co_await nextFrame();
    }
}
