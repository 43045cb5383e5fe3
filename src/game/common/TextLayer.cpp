/*
 * On start, hands its layer and order to the WorldText on the same object, and does nothing where
 * there is none.
 */
#include "game/common/TextLayer.h"

#include "engine/core/SceneObject.h"
#include "engine/drawing/WorldText.h"

void TextLayer::start() {
    auto* text = getComponent<WorldText>();
    if (!text) return;
    text->sortingOrder = order;
    text->sortingLayer = layer;
}
