// Draws a frame's draw list with WebGL: the world items through the camera's view, then the UI canvas over
// them, inside the letterboxed design frame; on a screen taller than the frame, what covers the whole
// frame (the backdrop, a fade) runs on into the bands above and below it, and the bars at the sides of
// a wider screen stay black. Every item becomes a quad of four vertices;
// neighbouring quads on one texture go to the GPU as one draw call.
#pragma once

#include "engine/drawing/DrawList.h"
#include "platform/common/DrawPlacement.h"
#include "platform/common/Letterbox.h"

#include <cstdint>
#include <vector>

struct FrameCover;
class WebText;
class WebTextures;

class WebDrawer {
  public:
    WebDrawer(WebTextures& textures, WebText& texts) : textures_(textures), texts_(texts) {}

    /// Draws `list` into the canvas of `width` x `height` pixels.
    void draw(const DrawList& list, int width, int height);

  private:
    struct Vertex {
        float x, y, u, v;
        std::uint32_t rgba; ///< bytes r, g, b, a in memory order
    };
    /// Where a quad is drawn: inside the frame, or in the band above or below it (the library's clips).
    enum Clip { kFrame = 0, kTopBand = 1, kBottomBand = 2 };

    void drawBands(const std::vector<FrameCover>& covers, int height);
    void drawQuad(const DrawItem& item, const PixelMapping& map);
    /// The four vertices of a quad item at window points `p`; its texture, or -1 when nothing shows.
    int quadVertices(const DrawItem& item, const Quad& p, Vertex (&corners)[4]);
    void drawText(const DrawItem& item, const PixelMapping& map);
    void addQuad(int texture, const Quad& corners, const TextureArea& area, std::uint32_t rgba);
    void addVertices(int texture, const Vertex (&corners)[4]);

    WebTextures& textures_;
    WebText& texts_;
    std::vector<Vertex> vertices_;
    std::vector<int> runs_; ///< (texture, first quad, quad count, clip)
    int clip_ = kFrame;     ///< of the quads added now
};
