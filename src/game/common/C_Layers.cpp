/*
 * Hands order and layer to the MeshView beside it once at start; without one nothing happens.
 */
#include "game/common/C_Layers.h"

#include "engine/core/SceneObject.h"
#include "engine/drawing/MeshView.h"

void C_Layers::start() {
    auto* mesh = getComponent<MeshView>();
    if (!mesh) return;
    mesh->sortingOrder = order;
    mesh->sortingLayer = layer;
    mesh->materialColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
}
