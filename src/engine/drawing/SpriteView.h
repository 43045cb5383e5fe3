// Draws a sprite at its object's transform, tinted by a colour (stored unclamped). A sprite turned
// about x or y is drawn foreshortened, as the orthographic view shows it.
#pragma once

#include "engine/drawing/Image.h"
#include "engine/drawing/Renderer.h"
#include "engine/picking/HitArea.h"

class SpriteView final : public Renderer {
public:
    SpritePtr sprite;
    Color color{1.0f};
    bool visible = true;

    /// World bounds of the sprite's rectangle, scale and rotation included.
    Bounds worldBounds() const;
    void collect(DrawList& list) const override;
    void hashLook(ChangeHash& hash) const override;
    void describe(nlohmann::ordered_json& entry) const override;
};
