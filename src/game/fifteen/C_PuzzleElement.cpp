/*
 * Sets a tile's draw order at once and plays its shrink or growth as a routine, one scale step a
 * frame.
 */
#include "game/fifteen/C_PuzzleElement.h"

#include "engine/Engine.h"
#include "engine/drawing/SpriteView.h"

namespace {
constexpr float kScaleSpeed = 10.0f; // scale units a second
}

void C_PuzzleElement::f_Select() {
    engine().log("SELECT");
    startRoutine(c_Scele(true));
    if (auto* view = getComponent<SpriteView>()) view->sortingOrder = 3;
}

void C_PuzzleElement::f_UnSelect() {
    engine().log("UNSELECT");
    startRoutine(c_Scele(false));
    if (auto* view = getComponent<SpriteView>()) view->sortingOrder = 2;
}

Routine C_PuzzleElement::c_Scele(bool type) {
    const Vec3 target = type ? Vec3(0.0f) : Vec3(1.0f);
    SceneObject& tile = object();
    // The exact comparison ends the loop only when a step lands on the target itself; from scale 1
    // to 0 the distance is about 1.73, so 0.17 seconds.
    while (glm::distance(tile.localScale(), target) != 0.0f) {
        tile.setLocalScale(math::moveTowards(tile.localScale(), target, kScaleSpeed * deltaTime()));
        co_await nextFrame();
    }
    co_await nextFrame();
}
