// Cuts a picture into square tile sprites centred on the picture and makes one tile object per piece,
// over a full-view copy of the picture itself.
#pragma once

#include "engine/core/Math.h"
#include "engine/drawing/Image.h"

#include <functional>
#include <vector>

class Engine;
class SceneObject;

namespace fifteen {

class SplitTexture final {
  public:
    /// Called with each new tile, when given.
    using TileHook = std::function<void(SceneObject&)>;

    /// Share of the reference width and height that the grid of cut tiles may take.
    static constexpr float border = 0.9f;

    explicit SplitTexture(Engine& engine) : engine_(engine) {}

    /// Cuts `texture` into nm.x columns and nm.y rows of tiles named "part0", "part1", ... in column
    /// order (row 0 at the bottom), all under one board object that carries the cover scale.
    /// Throws std::invalid_argument naming "texture" when the texture is missing; nothing is made then.
    std::vector<SceneObject*> cut(const Image* texture, Vec2 nm, const TileHook& onTile);

    /// A new root tile: the sprite, a box hit area fitted to it, the tile component, the tag "Image_Puzzle".
    static SceneObject& makeTile(Engine& engine, SpritePtr sprite);

  private:
    Engine& engine_;
};

} // namespace fifteen
