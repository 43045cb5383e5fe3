// How FrameDrawer draws one item of a draw list: quads as plain, stretched or turned copies where the
// software renderer draws those faster than triangles (with SDL's own pixels), texts as their rendered
// blocks; and which window pixels an item can touch.
#include "platform/sdl/FrameDrawer.h"

#include "platform/common/DrawPlacement.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/SdlTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {

/// How far past its corners an item's pixels can reach: the smooth filters of turned and stretched copies.
constexpr int kFilterReach = 2;

/// Drawing a kept texture costs about one opaque copy of the window; redrawing items costs their blended
/// area plus a fixed overhead each.
constexpr float kItemOverheadPixels = 1500.0f;

SDL_Color toColor(const Color& c) {
    Rgba8 channels = toRgba8(c);
    return {channels.r, channels.g, channels.b, channels.a};
}

SDL_Vertex vertex(Vec2 position, SDL_Color color, float u, float v) {
    return SDL_Vertex{SDL_FPoint{position.x, position.y}, color, SDL_FPoint{u, v}};
}

const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

float polygonArea(const Quad& p) {
    float twice = 0.0f;
    for (int i = 0; i < 4; ++i)
        twice += p[i].x * p[(i + 1) % 4].y - p[(i + 1) % 4].x * p[i].y;
    return std::fabs(twice) * 0.5f;
}

/// The texture pixels between texture coordinates (u0, u1) and (vTop, vBottom), whichever way they run.
SDL_Rect sourceRect(const TextureCache::Loaded& texture, float u0, float u1, float vTop, float vBottom) {
    float left = std::min(u0, u1) * texture.textureWidth, right = std::max(u0, u1) * texture.textureWidth;
    float top = std::min(vTop, vBottom) * texture.textureHeight;
    float bottom = std::max(vTop, vBottom) * texture.textureHeight;
    SDL_Rect source{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), 0, 0};
    source.w = static_cast<int>(std::lround(right)) - source.x;
    source.h = static_cast<int>(std::lround(bottom)) - source.y;
    return source;
}

} // namespace

void FrameDrawer::drawItem(const DrawItem& item, const PixelMapping& map) {
    if (!(item.color.a > 0.0f)) return; // fully transparent (or NaN): nothing shows
    if (item.kind == DrawItem::Kind::Text)
        drawText(item, map);
    else
        drawQuad(item, map);
}

void FrameDrawer::drawQuad(const DrawItem& item, const PixelMapping& map) {
    const Quad p = quadCorners(item, map);
    TextureCache::Loaded texture;
    TextureArea area;
    if (item.image) {
        texture = textures_.texture(*item.image);
        if (!texture.texture) return;
        // The image may sit anywhere in its texture (an atlas).
        const PixelRect slot{static_cast<float>(texture.area.x), static_cast<float>(texture.area.y),
                             static_cast<float>(texture.area.w), static_cast<float>(texture.area.h)};
        area = spriteTextureArea(*item.image, item.source, slot, static_cast<float>(texture.textureWidth),
                                 static_cast<float>(texture.textureHeight));
    }
    SDL_Color color = toColor(item.color);
    if (drawUpright(p, texture, area, color)) return;
    if (software_ && drawTurned(p, texture, area, color)) return;
    // SDL's triangles are cut to the clip before they are filled: another clip may give other pixels.
    if (drawsChangedOnly_ && !itemWithinClip_) {
        changedOnlyFailed_ = true;
        return;
    }
    const SDL_Vertex corners[4] = {vertex(p[0], color, area.u0, area.vBottom), vertex(p[1], color, area.u1, area.vBottom),
                                   vertex(p[2], color, area.u1, area.vTop), vertex(p[3], color, area.u0, area.vTop)};
    SDL_RenderGeometry(renderer_, texture.texture, corners, 4, kQuadIndices, 6);
}

bool FrameDrawer::drawTurned(const Quad& p, const TextureCache::Loaded& texture, const TextureArea& area,
                             SDL_Color color) {
    const auto [u0, u1, vTop, vBottom] = area;
    // SDL's software triangles sample the nearest pixel, which frays the edges of a turned sprite; its
    // rotated copy filters smoothly. Only a true rectangle (turned, scaled, maybe mirrored) goes this way:
    // a foreshortened card flip stays on triangles.
    if (!texture.texture) return false;
    Vec2 right = p[1] - p[0], up = p[3] - p[0];
    float width = glm::length(right), height = glm::length(up);
    if (width < 0.5f || height < 0.5f) return false;
    constexpr float kSlack = 0.01f;
    if (std::fabs(glm::dot(right, up)) > kSlack * width * height) return false;      // not square-cornered
    if (glm::length(p[2] - p[1] - up) > 0.5f || glm::length(p[2] - p[3] - right) > 0.5f) return false;
    Vec2 unitRight = right / width;
    bool mirroredUp = glm::dot(up, Vec2(unitRight.y, -unitRight.x)) < 0.0f; // y down: "up" is to the left
    SDL_Rect source = sourceRect(texture, u0, u1, vTop, vBottom);
    if (source.w <= 0 || source.h <= 0) return true;
    Vec2 centre = (p[0] + p[2]) * 0.5f;
    SDL_FRect target{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    int flip = SDL_FLIP_NONE;
    if (u1 < u0) flip |= SDL_FLIP_HORIZONTAL;
    if (mirroredUp != (vTop > vBottom)) flip |= SDL_FLIP_VERTICAL;
    double angle = std::atan2(unitRight.y, unitRight.x) * 180.0 / 3.14159265358979323846;
    TurnedCopies::Draw turnedDraw{texture.texture, source, target, angle, static_cast<SDL_RendererFlip>(flip),
                                  color, drawClip_, texture.picture};
    if (!intoKept_) turnedShown_ = true;
    if (turned_.draw(turnedDraw)) return true;
    SDL_SetTextureColorMod(texture.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture.texture, color.a);
    SDL_RenderCopyExF(renderer_, texture.texture, &source, &target, angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    return true;
}

bool FrameDrawer::drawUpright(const Quad& p, const TextureCache::Loaded& texture, const TextureArea& area,
                              SDL_Color color) {
    const auto [u0, u1, vTop, vBottom] = area;
    // An unturned rectangle (maybe mirrored) is a plain copy: much faster than triangles in software.
    constexpr float kSlack = 0.01f;
    bool upright = std::fabs(p[0].y - p[1].y) < kSlack && std::fabs(p[3].y - p[2].y) < kSlack &&
                   std::fabs(p[0].x - p[3].x) < kSlack && std::fabs(p[1].x - p[2].x) < kSlack;
    if (!upright) return false;
    SDL_FRect target{std::min(p[0].x, p[1].x), std::min(p[0].y, p[3].y), std::fabs(p[1].x - p[0].x),
                     std::fabs(p[0].y - p[3].y)};
    if (target.w <= 0.0f || target.h <= 0.0f) return true; // edge-on: nothing shows
    if (!texture.texture) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &target);
        return true;
    }
    SDL_Rect source = sourceRect(texture, u0, u1, vTop, vBottom);
    if (source.w <= 0 || source.h <= 0) return true;
    int flip = SDL_FLIP_NONE;
    if ((p[1].x < p[0].x) != (u1 < u0)) flip |= SDL_FLIP_HORIZONTAL;
    if ((p[3].y > p[0].y) != (vTop > vBottom)) flip |= SDL_FLIP_VERTICAL;
    if (flip == SDL_FLIP_NONE && software_ && drawStretched(texture, source, target, color)) return true;
    // SDL stretches from the part of the picture within the clip: within another clip, other pixels.
    if (drawsChangedOnly_ && !itemWithinClip_ && flip == SDL_FLIP_NONE &&
        (static_cast<int>(target.w) != source.w || static_cast<int>(target.h) != source.h)) {
        changedOnlyFailed_ = true;
        return true;
    }
    SDL_SetTextureColorMod(texture.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture.texture, color.a);
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, texture.texture, &source, &target);
    else
        SDL_RenderCopyExF(renderer_, texture.texture, &source, &target, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    return true;
}

bool FrameDrawer::drawStretched(const TextureCache::Loaded& texture, const SDL_Rect& source,
                                const SDL_FRect& target, SDL_Color color) {
    // SDL cuts the target to whole pixels. Stretching is needed when that differs from the source's
    // size; SDL stretches the whole picture first when the target reaches past the render target or
    // lies within the clip rectangle, and those are the cases a kept copy draws the same. A target
    // cut by the clip rectangle alone is stretched by SDL from the part that shows.
    const SDL_Rect whole{static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                         static_cast<int>(target.h)};
    if (whole.w <= 0 || whole.h <= 0 || (whole.w == source.w && whole.h == source.h)) return false;
    const bool pastEdges =
        whole.x < 0 || whole.y < 0 || whole.x + whole.w > output_.w || whole.y + whole.h > output_.h;
    SDL_Rect inside;
    const bool withinClip = SDL_IntersectRect(&whole, &clip_, &inside) && SDL_RectEquals(&inside, &whole);
    if (!pastEdges && !withinClip) return false;
    SDL_Texture* stretched = stretched_.copyOf(texture.texture, texture.picture, source, whole.w, whole.h);
    if (!stretched) return false;
    if (!intoKept_) stretchedShown_ = true;
    SDL_SetTextureColorMod(stretched, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(stretched, color.a);
    const SDL_Rect all{0, 0, whole.w, whole.h};
    return SDL_RenderCopy(renderer_, stretched, &all, &whole) == 0;
}

void FrameDrawer::drawText(const DrawItem& item, const PixelMapping& map) {
    TextRenderer::Block block = texts_.block(item.text, item.fontPixels, item.wrapWidth, item.alignment,
                                             item.bold, textScreenScale(item, map), item.rimPixels);
    if (!block.texture) return;
    // The fill sits where it would without a rim; the rim reaches past it on every side.
    if (block.rim)
        drawBlock(block.rim, block.rimPixelWidth, block.rimPixelHeight,
                  textBlockCorners(item, map, block.width, block.height, block.rimPad), toColor(rimColour(item)));
    drawBlock(block.texture, block.pixelWidth, block.pixelHeight, textBlockCorners(item, map, block.width, block.height),
              toColor(item.color));
}

void FrameDrawer::drawBlock(SDL_Texture* texture, int pixelWidth, int pixelHeight, const Quad& p, SDL_Color color) {
    TextureCache::Loaded pixels{texture, {0, 0, pixelWidth, pixelHeight}, pixelWidth, pixelHeight};
    if (drawUpright(p, pixels, TextureArea{}, color)) return;
    if (drawsChangedOnly_ && !itemWithinClip_) {
        changedOnlyFailed_ = true;
        return;
    }
    const SDL_Vertex corners[4] = {vertex(p[0], color, 0.0f, 1.0f), vertex(p[1], color, 1.0f, 1.0f),
                                   vertex(p[2], color, 1.0f, 0.0f), vertex(p[3], color, 0.0f, 0.0f)};
    SDL_RenderGeometry(renderer_, texture, corners, 4, kQuadIndices, 6);
}

float FrameDrawer::cost(const DrawItem& item, const PixelMapping& map) const {
    if (item.kind == DrawItem::Kind::Text) {
        float linePixels = item.fontPixels * glm::length(map.direction(item.axisY));
        float glyphs = linePixels * linePixels * 0.6f * static_cast<float>(item.text.size());
        return kItemOverheadPixels + (item.rimPixels > 0.0f ? 2.0f * glyphs : glyphs); // a rim draws twice
    }
    return kItemOverheadPixels + polygonArea(quadCorners(item, map));
}

PixelBox FrameDrawer::itemBox(const DrawItem& item, const PixelMapping& map) {
    if (!(item.color.a > 0.0f)) return {};
    const PixelBox clip{clip_.x, clip_.y, clip_.x + clip_.w, clip_.y + clip_.h};
    if (item.kind != DrawItem::Kind::Text) return within(pixelBounds(quadCorners(item, map), kFilterReach), clip);
    TextRenderer::Block block = texts_.block(item.text, item.fontPixels, item.wrapWidth, item.alignment,
                                             item.bold, textScreenScale(item, map), item.rimPixels);
    if (!block.texture) return {};
    PixelBox touched = pixelBounds(textBlockCorners(item, map, block.width, block.height), kFilterReach);
    if (block.rim)
        touched = joined(touched, pixelBounds(textBlockCorners(item, map, block.width, block.height, block.rimPad),
                                              kFilterReach));
    return within(touched, clip);
}
