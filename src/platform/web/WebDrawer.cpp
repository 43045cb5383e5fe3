#include "platform/web/WebDrawer.h"

#include "platform/common/FrameCovers.h"
#include "platform/web/JsBridge.h"
#include "platform/web/WebText.h"
#include "platform/web/WebTextures.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWhite = 0; // the library's 1 x 1 white texture, for plain colour quads

std::uint32_t packColour(const Color& c) {
    auto channel = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return channel(c.r) | channel(c.g) << 8 | channel(c.b) << 16 | channel(c.a) << 24;
}

} // namespace

void WebDrawer::draw(const DrawList& list, int width, int height) {
    Letterbox box = fitDesignFrame(width, height);
    CameraView view{list.cameraCentre, {list.cameraHalfWidth, list.cameraHalfHeight}};
    PixelMapping world = PixelMapping::world(view, box);
    PixelMapping canvas = PixelMapping::canvas(box);
    textures_.markUsedFrame();
    texts_.beginFrame();
    vertices_.clear();
    runs_.clear();
    // A screen taller than the frame (a phone upright): what covers the frame runs on into the bands
    // above and below it. Wider screens keep their bars at the sides (a desktop window, say).
    if (box.y >= 1.0f) drawBands(frameCovers(list, world, canvas, box), height);
    clip_ = kFrame;
    for (const DrawItem& item : list.world)
        item.kind == DrawItem::Kind::Text ? drawText(item, world) : drawQuad(item, world);
    for (const DrawItem& item : list.screen)
        item.kind == DrawItem::Kind::Text ? drawText(item, canvas) : drawQuad(item, canvas);
    bw_draw(width, height, vertices_.data(), static_cast<int>(vertices_.size() * sizeof(Vertex)),
            runs_.data(), static_cast<int>(runs_.size() / 4), static_cast<int>(std::lround(box.x)),
            static_cast<int>(std::lround(box.y)), static_cast<int>(std::lround(box.width)),
            static_cast<int>(std::lround(box.height)));
    texts_.endFrame();
}

void WebDrawer::addQuad(int texture, const Vec2 (&p)[4], float u0, float u1, float vTop, float vBottom,
                        std::uint32_t rgba) {
    const Vertex corners[4] = {{p[0].x, p[0].y, u0, vBottom, rgba},
                               {p[1].x, p[1].y, u1, vBottom, rgba},
                               {p[2].x, p[2].y, u1, vTop, rgba},
                               {p[3].x, p[3].y, u0, vTop, rgba}};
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

int WebDrawer::quadVertices(const DrawItem& item, const Vec2 (&p)[4], Vertex (&corners)[4]) {
    if (!(item.color.a > 0.0f)) return -1; // fully transparent (or NaN): nothing shows
    int texture = kWhite;
    float u0 = 0.0f, u1 = 1.0f, vTop = 0.0f, vBottom = 1.0f;
    if (item.image) {
        texture = textures_.texture(*item.image);
        if (texture < 0) return -1;
        // Sprite rectangles count from the image's bottom-left in logical pixels; texture rows from the top.
        float w = static_cast<float>(std::max(1, item.image->width));
        float h = static_cast<float>(std::max(1, item.image->height));
        u0 = item.source.x / w;
        u1 = (item.source.x + item.source.width) / w;
        vTop = 1.0f - (item.source.y + item.source.height) / h;
        vBottom = 1.0f - item.source.y / h;
    }
    const std::uint32_t rgba = packColour(item.color);
    corners[0] = {p[0].x, p[0].y, u0, vBottom, rgba};
    corners[1] = {p[1].x, p[1].y, u1, vBottom, rgba};
    corners[2] = {p[2].x, p[2].y, u1, vTop, rgba};
    corners[3] = {p[3].x, p[3].y, u0, vTop, rgba};
    return texture;
}

void WebDrawer::drawQuad(const DrawItem& item, const PixelMapping& map) {
    const Vec2 p[4] = {map.point(item.corners[0]), map.point(item.corners[1]), map.point(item.corners[2]),
                       map.point(item.corners[3])};
    Vertex corners[4];
    const int texture = quadVertices(item, p, corners);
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
    Vec2 axisX = map.direction(item.axisX);
    Vec2 axisY = map.direction(item.axisY);
    // Rendered for the larger of the two axes, so a text turning edge-on keeps its sharpness.
    float screenScale = std::max(glm::length(axisX), glm::length(axisY));
    WebText::Block block = texts_.block(item, screenScale);
    if (block.texture < 0) return;
    Vec2 origin = map.point(item.origin);
    Vec2 topLeft = origin - item.anchor.x * block.width * axisX - item.anchor.y * block.height * axisY;
    topLeft -= block.margin * (axisX + axisY);
    Vec2 across = (block.width + 2.0f * block.margin) * axisX,
         down = (block.height + 2.0f * block.margin) * axisY;
    const Vec2 p[4] = {topLeft + down, topLeft + across + down, topLeft + across, topLeft};
    if (block.rimTexture >= 0) {
        Color rim = item.rimColor;
        rim.a *= item.color.a; // fades with the text
        addQuad(block.rimTexture, p, 0.0f, 1.0f, 0.0f, 1.0f, packColour(rim));
    }
    addQuad(block.texture, p, 0.0f, 1.0f, 0.0f, 1.0f, packColour(item.color));
}
