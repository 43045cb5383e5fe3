// Builds a scene's main camera: tagged "MainCamera", at (0, 0, -10) looking along +z, fitted to the
// design frame by BaseView.
#pragma once

class Engine;
class SceneObject;

SceneObject& buildMainCamera(Engine& engine);
