// Pieces both fifteen scenes share: the backdrop sprite and the screen UI's labels and buttons, placed
// by their centre in canvas pixels (from the top-left, y down).
#pragma once

#include "engine/Math.h"

#include <functional>
#include <string>

class Engine;
class SceneObject;
class TextLabel;

namespace fifteen_scene {

/// A root object showing `art` on the sorting layer "Background", behind everything.
SceneObject& buildBackdrop(Engine& engine, const std::string& art);

/// A text in a `size` rectangle centred at `centre`, on the art `chip` when one is named.
TextLabel& addLabel(Engine& engine, SceneObject& canvas, const std::string& name, Vec2 centre, Vec2 size,
                    const std::string& chip, const std::string& text, float fontSize, bool bold);

/// A button showing `art`, with the press feedback of the game's buttons, calling `onClick` (if given).
SceneObject& addButton(Engine& engine, SceneObject& canvas, const std::string& name, Vec2 centre, Vec2 size,
                       const std::string& art, std::function<void()> onClick);

} // namespace fifteen_scene
