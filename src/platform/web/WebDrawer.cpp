#include "platform/web/WebDrawer.h"

#include "platform/common/DrawPlacement.h"
#include "platform/common/FrameCovers.h"
#include "platform/web/JsBridge.h"
#include "platform/web/WebText.h"
#include "platform/web/WebTextures.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWhite = 0; // the library's 1 x 1 white texture, for plain colour quads

std::uint32_t packColour(const Color& c) {
    return packRgba8(toRgba8(c));
}

} // namespace

void WebDrawer::draw(const DrawList& list, int width, int height) {
    const FramePlacement frame = placeFrame(list, width, height);
    const Letterbox& box = frame.box;
    textures_.markUsedFrame();
    texts_.beginFrame();
    vertices_.clear();
    runs_.clear();
    // A screen taller than the frame (a phone upright): what covers the frame runs on into the bands
    // above and below it. Wider screens keep their bars at the sides (a desktop window, say).
    if (box.y >= 1.0f) drawBands(frameCovers(list, frame.world, frame.canvas, box), height);
    clip_ = kFrame;
    for (const DrawItem& item : list.world)
        item.kind == DrawItem::Kind::Text ? drawText(item, frame.world) : drawQuad(item, frame.world);
    for (const DrawItem& item : list.screen)
        item.kind == DrawItem::Kind::Text ? drawText(item, frame.canvas) : drawQuad(item, frame.canvas);
    bw_draw(width, height, vertices_.data(), static_cast<int>(vertices_.size() * sizeof(Vertex)),
            runs_.data(), static_cast<int>(runs_.size() / 4), static_cast<int>(std::lround(box.x)),
            static_cast<int>(std::lround(box.y)), static_cast<int>(std::lround(box.width)),
            static_cast<int>(std::lround(box.height)));
    texts_.endFrame();
}

void WebDrawer::addQuad(int texture, const Quad& p, const TextureArea& area, std::uint32_t rgba) {
    const Vertex corners[4] = {{p[0].x, p[0].y, area.u0, area.vBottom, rgba},
                               {p[1].x, p[1].y, area.u1, area.vBottom, rgba},
                               {p[2].x, p[2].y, area.u1, area.vTop, rgba},
                               {p[3].x, p[3].y, area.u0, area.vTop, rgba}};
    addVertices(texture, corners);
}

void WebDrawer::addVertices(int texture, const Vertex (&corners)[4]) {
    int quad = static_cast<int>(vertices_.size() / 4);
    vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
    std::size_t count = runs_.size();
    if (count >= 4 && runs_[count - 4] == texture && runs_[count - 1] == clip_) {
        ++runs_[count - 2];
    } else {
        runs_.insert(runs_.end(), {texture, quad, 1, clip_});
    }
}

int WebDrawer::quadVertices(const DrawItem& item, const Quad& p, Vertex (&corners)[4]) {
    if (!(item.color.a > 0.0f)) return -1; // fully transparent (or NaN): nothing shows
    int texture = kWhite;
    TextureArea area;
    if (item.image) {
        texture = textures_.texture(*item.image);
        if (texture < 0) return -1;
        area = spriteTextureArea(*item.image, item.source, {0.0f, 0.0f, 1.0f, 1.0f}, 1.0f, 1.0f);
    }
    const std::uint32_t rgba = packColour(item.color);
    corners[0] = {p[0].x, p[0].y, area.u0, area.vBottom, rgba};
    corners[1] = {p[1].x, p[1].y, area.u1, area.vBottom, rgba};
    corners[2] = {p[2].x, p[2].y, area.u1, area.vTop, rgba};
    corners[3] = {p[3].x, p[3].y, area.u0, area.vTop, rgba};
    return texture;
}

void WebDrawer::drawQuad(const DrawItem& item, const PixelMapping& map) {
    Vertex corners[4];
    const int texture = quadVertices(item, quadCorners(item, map), corners);
    if (texture >= 0) addVertices(texture, corners);
}

void WebDrawer::drawBands(const std::vector<FrameCover>& covers, int height) {
    for (const FrameCover& cover : covers) {
        Vertex v[4];
        const int texture = quadVertices(*cover.item, cover.corners, v);
        if (texture < 0) continue; // its art is not there yet
        for (int band : {kTopBand, kBottomBand}) {
            clip_ = band;
            addVertices(texture, v); // the part of it already past the frame's edge
            // Then its edge row nearest the band, stretched to the canvas's edge: corners 0-1 and 3-2 are
            // its two horizontal edges (which of them is up depends on how the item is mapped).
            const bool upper = band == kTopBand;
            const bool firstPairNearer = upper ? v[0].y < v[3].y : v[0].y > v[3].y;
            const Vertex a = firstPairNearer ? v[0] : v[3], b = firstPairNearer ? v[1] : v[2];
            const float edge = upper ? 0.0f : static_cast<float>(height);
            if (upper ? a.y <= edge : a.y >= edge) continue; // it reaches the canvas's edge already
            Vertex farA = a, farB = b;
            farA.y = farB.y = edge;
            const Vertex strip[4] = {a, b, farB, farA};
            addVertices(texture, strip);
        }
    }
}

void WebDrawer::drawText(const DrawItem& item, const PixelMapping& map) {
    if (!(item.color.a > 0.0f)) return;
    WebText::Block block = texts_.block(item, textScreenScale(item, map));
    if (block.texture < 0) return;
    // Both textures reach the block's margin past it on every side.
    const Quad p = textBlockCorners(item, map, block.width, block.height, block.margin);
    if (block.rimTexture >= 0) addQuad(block.rimTexture, p, TextureArea{}, packColour(rimColour(item)));
    addQuad(block.texture, p, TextureArea{}, packColour(item.color));
}
