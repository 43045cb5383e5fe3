// A flat mesh (a textured quad of `size` world units) drawn with a material colour.
#pragma once

#include "engine/drawing/Image.h"
#include "engine/drawing/Renderer.h"

class MeshView final : public Renderer {
public:
    SpritePtr texture;       ///< nullptr: a plain quad in the material colour
    Vec2 size{1.0f, 1.0f};   ///< world units at scale 1; the texture's own size when fitted
    Color materialColor{1.0f};

    /// Sizes the mesh to its texture's own size.
    void fitToTexture();
    void collect(DrawList& list) const override;
    void hashLook(ChangeHash& hash) const override;
    void describe(nlohmann::ordered_json& entry) const override;
};
