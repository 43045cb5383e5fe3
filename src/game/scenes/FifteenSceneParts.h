// Pieces both fifteen scenes share: the backdrop sprite and the screen UI's labels and buttons, placed
// by their centre in canvas pixels (from the top-left, y down).
#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string>

class Engine;
class SceneObject;
class TextLabel;

namespace fifteen_scene {

/// A root object showing `art` on the sorting layer "Background", behind everything.
SceneObject& buildBackdrop(Engine& engine, const std::string& art);

/// `art` as a world sprite at `position` on `layer` (a tray under a board, a backdrop over the picture
/// a board is cut from).
SceneObject& addWorldArt(Engine& engine, const std::string& name, const std::string& art, Vec3 position,
                         const std::string& layer, int order);

/// A text in a `size` rectangle centred at `centre`, on the art `chip` when one is named; in the game's
/// text look (white over an Ink rim, see TextStyle), bold unless `bold` is false.
TextLabel& addLabel(Engine& engine, SceneObject& canvas, const std::string& name, Vec2 centre, Vec2 size,
                    const std::string& chip, const std::string& text, float fontSize, bool bold);

/// A button showing `art`, with the press feedback of the game's buttons, calling `onClick` (if given).
SceneObject& addButton(Engine& engine, SceneObject& canvas, const std::string& name, Vec2 centre, Vec2 size,
                       const std::string& art, std::function<void()> onClick);

} // namespace fifteen_scene
