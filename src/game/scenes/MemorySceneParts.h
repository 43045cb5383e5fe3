// Pieces the three memory game scenes share: the backdrop, camera and screen UI with the title, the back
// button, labels in the game's bold white text with its Ink rim, and sprites placed in the world.
#pragma once

#include "engine/Math.h"

#include <functional>
#include <string>

class Engine;
class SceneObject;
class SpriteView;
class TextLabel;

namespace memory_scene {

/// The camera, the shared backdrop and a root "UI" canvas with the `title`; returns the canvas object.
SceneObject& buildFrame(Engine& engine, const std::string& title);

/// The round "Back" button in the top-left corner, calling `onBack`.
SceneObject& addBack(Engine& engine, SceneObject& canvas, std::function<void()> onBack);

/// A bold white label with the Ink rim, `size` pixels centred at `centre` (canvas pixels, y down).
TextLabel& addLabel(Engine& engine, SceneObject& canvas, const std::string& name, Vec2 centre, Vec2 size,
                    const std::string& text, float fontSize);

/// A sprite of `art` drawn at `order` on the default layer.
SpriteView& addSprite(Engine& engine, SceneObject& object, const std::string& art, int order);

/// An input block: a box hit area over the field (world centre and size), in front of the cells.
SceneObject& addBlock(Engine& engine, Vec2 centre, Vec2 size, bool enabled);

} // namespace memory_scene
