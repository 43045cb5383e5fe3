/*
 * Adds a new camera object on each call, ten units in front of the z = 0 plane where scenes stand.
 */
#include "game/scenes/MainCameraBuilder.h"

#include "engine/Engine.h"
#include "engine/drawing/Camera.h"
#include "game/common/BaseView.h"

SceneObject& buildMainCamera(Engine& engine) {
    SceneObject& camera = engine.createObject("Main Camera");
    camera.tag = "MainCamera";
    camera.setLocalPosition({0.0f, 0.0f, -10.0f});
    camera.addComponent<Camera>();
    camera.addComponent<BaseView>();
    return camera;
}
