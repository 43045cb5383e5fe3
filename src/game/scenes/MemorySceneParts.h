// Pieces the three memory game scenes share: the backdrop, camera and screen UI with the title, the back
// button, the step chip under the title, trays and input blocks in the world (the rest is ScreenUi.h).
#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string>

class Engine;
class SceneObject;
class TextLabel;

namespace memory_scene {

/// The camera, the shared backdrop and a root "UI" canvas with the `title`; returns the canvas object.
SceneObject& buildFrame(Engine& engine, const std::string& title);

/// The round "Back" button in the top-left corner, calling `onBack`.
SceneObject& addBack(Engine& engine, SceneObject& canvas, std::function<void()> onBack);

/// The "Step" label on its Grape chip under the title, showing `text`.
TextLabel& addStepChip(Engine& engine, SceneObject& canvas, const std::string& text);

/// The tray `art` under a board whose cells centre on `boardCentre` (world units): the tray's well sits
/// 4 px above its picture's centre, over the frame's shadow.
SceneObject& addTray(Engine& engine, const std::string& art, Vec2 boardCentre);

/// An input block: a box hit area over the field (world centre and size), in front of the cells.
SceneObject& addBlock(Engine& engine, Vec2 centre, Vec2 size, bool enabled);

} // namespace memory_scene
