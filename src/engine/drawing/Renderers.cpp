// The world renderers' drawing and dump entries.
#include "engine/Engine.h"
#include "engine/core/JsonNumbers.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/drawing/MeshView.h"
#include "engine/drawing/SpriteView.h"
#include "engine/drawing/WorldText.h"

namespace {

/// The four corners (bl, br, tr, tl) of a local rectangle, through a world matrix.
std::array<Vec2, 4> corners(const glm::mat4& world, Vec2 min, Vec2 max) {
    // The w of 1 lets the matrix's translation apply. Narrowing to Vec2 drops the depth, so a
    // rectangle turned about x or y comes out foreshortened.
    auto at = [&](float x, float y) { return Vec2(world * Vec4(x, y, 0.0f, 1.0f)); };
    return {at(min.x, min.y), at(max.x, min.y), at(max.x, max.y), at(min.x, max.y)};
}

} // namespace

// Looks the layer's index up by name at each call, so a changed sortingLayer takes effect the next
// time the renderer is collected. The collect methods below start from this item and add their own
// look.
DrawItem Renderer::baseItem() const {
    DrawItem item;
    item.layer = engine().sortingLayerIndex(sortingLayer);
    item.order = sortingOrder;
    item.depth = object().position().z;
    return item;
}

void Renderer::describeLayer(nlohmann::ordered_json& section) const {
    section["layer"] = sortingLayer;
    section["order"] = sortingOrder;
}

Bounds SpriteView::worldBounds() const {
    // Starts inside out, so the first corner replaces both ends in the min and max below.
    Bounds bounds{Vec3(INFINITY), Vec3(-INFINITY)};
    // Without a sprite the bounds shrink to a point at the object's position; returning the
    // infinite start values would give callers an inverted box.
    if (!sprite) {
        Vec3 p = object().position();
        return {p, p};
    }
    Vec2 size = sprite->worldSize();
    // The pivot is a fraction of the size and lands on the object's origin: a 2 x 1 sprite with
    // pivot (0.5, 0.5) runs from (-1, -0.5) to (1, 0.5).
    Vec2 min = -sprite->pivot * size, max = min + size;
    glm::mat4 world = object().worldMatrix();
    for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 of the counter picks the x side and bit 1 the y side, so 0 to 3 visit the four
        // corners. All four are needed because under rotation any of them may be the outermost.
        Vec3 point = Vec3(world * Vec4((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, 0.0f, 1.0f));
        bounds.min = glm::min(bounds.min, point);
        bounds.max = glm::max(bounds.max, point);
    }
    return bounds;
}

void SpriteView::collect(DrawList& list) const {
    if (!visible || !sprite || !sprite->image) return;
    DrawItem item = baseItem();
    item.image = sprite->image;
    item.source = sprite->rect;
    item.color = color;
    Vec2 size = sprite->worldSize();
    Vec2 min = -sprite->pivot * size;
    item.corners = corners(object().worldMatrix(), min, min + size);
    list.world.push_back(std::move(item));
}

void SpriteView::describe(nlohmann::ordered_json& entry) const {
    nlohmann::ordered_json section;
    section["name"] = sprite ? sprite->name() : std::string();
    // A language's own copy of the picture names its file (an English one never does).
    if (sprite && sprite->image && !sprite->image->language.empty()) section["file"] = sprite->image->file;
    section["color"] = jsonColor(color);
    section["visible"] = visible && enabled();
    describeLayer(section);
    entry["sprite"] = std::move(section);
}

FittedText WorldText::fitted() const {
    // Nothing is cached: each call asks the platform again, so the answer follows the current
    // text, size and box.
    return engine().platform().fitText(TextFitRequest{text, fontPixels, bold, box});
}

void WorldText::collect(DrawList& list) const {
    if (text.empty()) return;
    DrawItem item = baseItem();
    item.kind = DrawItem::Kind::Text;
    item.text = text;
    item.color = color;
    item.fontPixels = fontPixels;
    item.rimPixels = rimPixels;
    if (box.active()) {
        const FittedText fit = fitted();
        // A text that fits keeps the values set above, so it draws exactly as it would without a
        // box. Otherwise the rim scales with the font: a rim of 4 at 48 pixels becomes 2 when the
        // text shrinks to 24.
        if (!fit.asGiven()) {
            item.text = fit.text;
            item.fontPixels = fit.fontPixels;
            item.rimPixels = rimPixels * fit.fontPixels / fontPixels; // the rim keeps its share of the line
        }
    }
    item.anchor = anchor;
    item.alignment = alignment;
    item.bold = bold;
    item.rimColor = rimColor;
    glm::mat4 world = object().worldMatrix();
    item.origin = Vec2(world * Vec4(0.0f, 0.0f, 0.0f, 1.0f));
    // One text pixel is 0.01 world units. The w of 0 keeps the translation out of the axes, which
    // carry only rotation and scale, and the minus sign makes the text's y run downward.
    item.axisX = Vec2(world * Vec4(0.01f, 0.0f, 0.0f, 0.0f));
    item.axisY = Vec2(world * Vec4(0.0f, -0.01f, 0.0f, 0.0f));
    list.world.push_back(std::move(item));
}

void WorldText::describe(nlohmann::ordered_json& entry) const {
    entry["text"] = {{"text", text}, {"color", jsonColor(color)}};
    if (!box.active()) return;
    // The box's world bounds, [x, y, w, h] with y up, as hit areas write theirs.
    const Vec2 min{-anchor.x * box.width, (anchor.y - 1.0f) * box.height}; // text pixels, y up
    // With anchor (0.5, 0.5), a 200 x 100 box has its min at (-100, -50) text pixels, which is
    // (-1, -0.5) in local world units. With anchor.y at 0 the min is a full height down, so the
    // box hangs below the origin.
    Bounds bounds{Vec3(INFINITY), Vec3(-INFINITY)};
    for (const Vec2& corner : corners(object().worldMatrix(), min * 0.01f, (min + Vec2(box.width, box.height)) * 0.01f)) {
        bounds.min = glm::min(bounds.min, Vec3(corner, 0.0f));
        bounds.max = glm::max(bounds.max, Vec3(corner, 0.0f));
    }
    entry["text"]["box"] = {jsonNumber(bounds.min.x), jsonNumber(bounds.min.y), jsonNumber(bounds.max.x - bounds.min.x),
                            jsonNumber(bounds.max.y - bounds.min.y)};
    entry["text"]["fit"] = describeFit(box, fitted());
}

void MeshView::fitToTexture() {
    // Without a texture the size stays as it was set.
    if (texture) size = texture->worldSize();
}

void MeshView::collect(DrawList& list) const {
    // Unlike a sprite, a mesh without a texture is still drawn: the item then carries no image,
    // only the material colour.
    DrawItem item = baseItem();
    if (texture) {
        item.image = texture->image;
        item.source = texture->rect;
    }
    item.color = materialColor;
    // The quad is centred on the object's origin; the texture's pivot plays no part.
    item.corners = corners(object().worldMatrix(), -size * 0.5f, size * 0.5f);
    list.world.push_back(std::move(item));
}

void MeshView::describe(nlohmann::ordered_json& entry) const {
    nlohmann::ordered_json section;
    section["name"] = texture ? texture->name() : std::string();
    section["color"] = jsonColor(materialColor);
    section["visible"] = enabled();
    describeLayer(section);
    // Uses the same key as SpriteView, so a reader of the dump finds both kinds of picture in one
    // place.
    entry["sprite"] = std::move(section);
}
