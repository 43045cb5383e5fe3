/*
 * Overwrites the mesh's whole material colour at start, not just its alpha; without a mesh it does
 * nothing.
 */
#include "game/common/MeshLayer.h"

#include "engine/core/SceneObject.h"
#include "engine/drawing/MeshView.h"

void MeshLayer::start() {
    auto* mesh = getComponent<MeshView>();
    if (!mesh) return;
    mesh->sortingOrder = order;
    mesh->sortingLayer = layer;
    mesh->materialColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
}
