// Draws a frame's draw list with WebGL: black bars around the letterboxed design frame, the world items
// through the camera's view, then the UI canvas over them. Every item becomes a quad of four vertices;
// neighbouring quads on one texture go to the GPU as one draw call.
#pragma once

#include "engine/drawing/DrawList.h"
#include "platform/common/DrawPlacement.h"
#include "platform/common/Letterbox.h"

#include <cstdint>
#include <vector>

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
    void drawQuad(const DrawItem& item, const PixelMapping& map);
    void drawText(const DrawItem& item, const PixelMapping& map);
    void addQuad(int texture, const Quad& corners, const TextureArea& area, std::uint32_t rgba);

    WebTextures& textures_;
    WebText& texts_;
    std::vector<Vertex> vertices_;
    std::vector<int> runs_; ///< (texture, first quad, quad count)
};
