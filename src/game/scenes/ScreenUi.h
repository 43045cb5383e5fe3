// The pieces scene builders make screens of: the backdrop and world art, and the screen UI's panels,
// images, labels and buttons in the game's look. Screen positions are panel centres in canvas pixels
// from the parent's top-left corner, y down, unless a name says "centred" (from the parent's centre, y up).
#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string>

class Button;
class Engine;
class Panel;
class RecordBadge;
class SceneObject;
class SpriteView;
class TextLabel;

namespace screen_ui {

/// A root object showing `art` on the sorting layer "Background", behind everything.
SceneObject& buildBackdrop(Engine& engine, const std::string& art);

/// `art` as a world sprite at `position` on `layer` (a tray under a board, a backdrop over the picture
/// a board is cut from).
SceneObject& addWorldArt(Engine& engine, const std::string& name, const std::string& art, Vec3 position,
                         const std::string& layer, int order);

/// A sprite of `art` on `object`, drawn at `order` on `layer`.
SpriteView& addSprite(Engine& engine, SceneObject& object, const std::string& art, int order,
                      const std::string& layer = "Default");

/// A panel on `object` whose centre stands at `centre` (pixels from the parent's top-left, y down).
Panel& place(SceneObject& object, Vec2 centre, Vec2 size);

/// A panel on `object` whose centre stands `offset` pixels from the centre of its parent, y up.
Panel& placeCentred(SceneObject& object, Vec2 offset, Vec2 size);

/// A placed child of `parent`, showing `art` when one is named as an image that lets presses through.
SceneObject& uiObject(Engine& engine, SceneObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                      const std::string& art = "");

/// `text` on `object` in the game's text look (white over an Ink rim, see TextStyle), bold.
TextLabel& addText(SceneObject& object, const std::string& text, float fontSize);

/// A text in a `size` rectangle centred at `centre`, on the art `chip` when one is named; in the game's
/// text look, bold unless `bold` is false.
/// Keeps a label's text 20 px at least from the ends of its `chip` (a pill of that size): it shrinks
/// to fit, as a growing number on it needs.
TextLabel& fitOnChip(TextLabel& label, Vec2 chip);
TextLabel& addLabel(Engine& engine, SceneObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                    const std::string& chip, const std::string& text, float fontSize, bool bold = true);

/// A button showing `art`, with the press feedback of the game's buttons, calling `onClick` (if given).
SceneObject& addButton(Engine& engine, SceneObject& parent, const std::string& name, Vec2 centre, Vec2 size,
                       const std::string& art, std::function<void()> onClick);

/// addButton placed by `offset` from the parent's centre, y up.
Button& addCentredButton(Engine& engine, SceneObject& parent, const std::string& name, Vec2 offset, Vec2 size,
                         const std::string& art, std::function<void()> onClick);

/// The "New record!" badge, hidden, centred at `centre` in its parent (as addLabel); shown by the game
/// where a round that set a record ends.
RecordBadge& addRecordBadge(Engine& engine, SceneObject& parent, Vec2 centre);

} // namespace screen_ui
