/*
 * Hands order and layer to the WorldText beside it once at start, if present.
 */
#include "game/common/C_TExtLayers.h"

#include "engine/core/SceneObject.h"
#include "engine/drawing/WorldText.h"

void C_TExtLayers::start() {
    auto* text = getComponent<WorldText>();
    if (!text) return;
    text->sortingOrder = order;
    text->sortingLayer = layer;
}
