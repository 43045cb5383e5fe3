/*
 * Runs a tile's shrink and regrowth as frame-by-frame routines, while the draw order switches at
 * once rather than waiting for the scale.
 */
#include "game/fifteen/PuzzleTile.h"

#include "engine/Engine.h"
#include "engine/drawing/SpriteView.h"

namespace {
constexpr float kScaleSpeed = 10.0f; // scale units a second
}

void PuzzleTile::select() {
    engine().log("SELECT");
    startRoutine(scaleSteps(true));
    if (auto* view = getComponent<SpriteView>()) view->sortingOrder = 3;
}

void PuzzleTile::unselect() {
    engine().log("UNSELECT");
    startRoutine(scaleSteps(false));
    if (auto* view = getComponent<SpriteView>()) view->sortingOrder = 2;
}

Routine PuzzleTile::scaleSteps(bool type) {
    const Vec3 target = type ? Vec3(0.0f) : Vec3(1.0f);
    SceneObject& tile = object();
    // Only exact equality ends the loop, so the last step must land on the target; the full way is
    // about 1.73 units, or 0.17 s.
    while (glm::distance(tile.localScale(), target) != 0.0f) {
        tile.setLocalScale(math::moveTowards(tile.localScale(), target, kScaleSpeed * deltaTime()));
        co_await nextFrame();
    }
    co_await nextFrame();
}
