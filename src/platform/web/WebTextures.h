// The art as textures: every image is rasterised by the browser (an SVG drawn into a canvas) at the
// density the page shows it at, once per density, and kept as one texture. Art is prepared when a scene
// has loaded, not at its first draw, so the first frame of a scene waits for its art instead of
// drawing sprites straight from SVG (ten times slower) or showing holes; a frame is shown once the art
// it draws is there. The art of the scenes before is freed.
#pragma once

#include "engine/drawing/Image.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class WebTextures {
  public:
    explicit WebTextures(std::function<void(const std::string&)> log) : log_(std::move(log)) {}
    ~WebTextures();
    WebTextures(const WebTextures&) = delete;
    WebTextures& operator=(const WebTextures&) = delete;

    /// Canvas pixels per design pixel; art rasterised at a very different density is made again.
    void setDensity(float density);
    /// Starts rasterising every image that has no texture at the current density yet.
    void prepare(const std::vector<const Image*>& images);
    /// Frees the textures of every image but `images`.
    void keepOnly(const std::vector<const Image*>& images);
    /// Takes in the textures that finished since the last call; true if one replaced a texture shown.
    bool poll();
    /// Whether every one of `images` can be drawn (those without a texture are started now).
    bool readyFor(const std::vector<const Image*>& images);
    /// The texture of an image, or -1 when it has none (yet, or it cannot be read: said once).
    int texture(const Image& image);
    /// Frees the textures of images not drawn since the last call to markUnused.
    void releaseUnused();
    void markUsedFrame() { ++frame_; }

  private:
    struct Entry {
        int id = -1;
        float density = 0.0f;
        int pendingId = -1;
        float pendingDensity = 0.0f;
        bool failed = false;
        unsigned lastUsed = 0;
    };
    void start(const Image& image, Entry& entry);

    std::function<void(const std::string&)> log_;
    std::unordered_map<const Image*, Entry> entries_;
    float density_ = 1.0f;
    int maxSize_ = 0;
    unsigned frame_ = 0;
};
