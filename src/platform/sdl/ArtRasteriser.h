// Rasterises art on worker threads. Turning SVG art into pixels is the slow part of a scene change and
// needs no renderer, so a scene's images are rasterised several at once, and those its first frame does
// not show go on in the background while the frames run. Textures are still made on the renderer's
// thread, from the pixels taken from here.
#pragma once

#include "engine/drawing/Image.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

class ArtRasteriser {
  public:
    struct Pixels {
        SDL_Surface* surface = nullptr; ///< owned by whoever took it; null: the image cannot be drawn
        std::string error;              ///< why not, when surface is null
    };
    /// Must be safe to call from several threads at once.
    using Rasterise = std::function<Pixels(const Image&)>;

    ArtRasteriser() = default;
    ~ArtRasteriser();
    ArtRasteriser(const ArtRasteriser&) = delete;
    ArtRasteriser& operator=(const ArtRasteriser&) = delete;

    /// Drops the work in hand and starts rasterising `images` with `rasterise`, in their order.
    void start(const std::vector<const Image*>& images, Rasterise rasterise);
    /// Takes the pixels of `image` if it was started and not taken yet, waiting for them if a worker is
    /// on it, or rasterising it here if none has begun; false for an image not in hand.
    bool take(const Image& image, Pixels& pixels);
    /// Takes the pixels of an image that a worker has finished, if any, without waiting.
    bool takeFinished(const Image*& image, Pixels& pixels);
    /// Whether some image is still in hand (queued, being rasterised or finished and not taken).
    bool busy();
    /// Drops the work in hand: waits for the images being rasterised and frees every pixel not taken.
    void cancel();

  private:
    enum class State { Queued, Working, Finished, Taken };
    struct Job {
        const Image* image = nullptr;
        State state = State::Queued;
        Pixels pixels;
    };
    void work();

    std::mutex mutex_;
    std::condition_variable finished_;
    std::vector<Job> jobs_;
    Rasterise rasterise_;
    std::vector<std::thread> workers_;
};
