#include "platform/web/WebDrawer.h"

#include "platform/common/DrawPlacement.h"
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
    for (const DrawItem& item : list.world)
        item.kind == DrawItem::Kind::Text ? drawText(item, frame.world) : drawQuad(item, frame.world);
    for (const DrawItem& item : list.screen)
        item.kind == DrawItem::Kind::Text ? drawText(item, frame.canvas) : drawQuad(item, frame.canvas);
    bw_draw(width, height, vertices_.data(), static_cast<int>(vertices_.size() * sizeof(Vertex)),
            runs_.data(), static_cast<int>(runs_.size() / 3), static_cast<int>(std::lround(box.x)),
            static_cast<int>(std::lround(box.y)), static_cast<int>(std::lround(box.width)),
            static_cast<int>(std::lround(box.height)));
    texts_.endFrame();
}

void WebDrawer::addQuad(int texture, const Quad& p, const TextureArea& area, std::uint32_t rgba) {
    int quad = static_cast<int>(vertices_.size() / 4);
    vertices_.push_back({p[0].x, p[0].y, area.u0, area.vBottom, rgba});
    vertices_.push_back({p[1].x, p[1].y, area.u1, area.vBottom, rgba});
    vertices_.push_back({p[2].x, p[2].y, area.u1, area.vTop, rgba});
    vertices_.push_back({p[3].x, p[3].y, area.u0, area.vTop, rgba});
    std::size_t count = runs_.size();
    if (count >= 3 && runs_[count - 3] == texture) {
        ++runs_[count - 1];
    } else {
        runs_.insert(runs_.end(), {texture, quad, 1});
    }
}

void WebDrawer::drawQuad(const DrawItem& item, const PixelMapping& map) {
    if (!(item.color.a > 0.0f)) return; // fully transparent (or NaN): nothing shows
    int texture = kWhite;
    TextureArea area;
    if (item.image) {
        texture = textures_.texture(*item.image);
        if (texture < 0) return;
        area = spriteTextureArea(*item.image, item.source, {0.0f, 0.0f, 1.0f, 1.0f}, 1.0f, 1.0f);
    }
    addQuad(texture, quadCorners(item, map), area, packColour(item.color));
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
