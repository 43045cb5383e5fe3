// Turned sprites for SDL's software renderer, drawn with the same pixels as its own rotated copy
// (SDL_RenderCopyEx: the same bilinear steps in the same fixed point, then the same blend), but cheaper:
// SDL turns the whole picture into a fresh surface on every draw, even where it falls outside the
// window, while here only the part that shows is turned, into a texture kept from frame to frame; a
// sprite drawn again the same way (it holds still while something else moves) is not turned again.
#pragma once

#include "platform/sdl/StretchedCopy.h"

#include <SDL_rect.h>
#include <SDL_render.h>

#include <vector>

struct SDL_Surface;

class TurnedCopies {
  public:
    /// `stretched` makes the copies of pictures drawn at another size than their own, which SDL
    /// stretches before it turns them.
    TurnedCopies(SDL_Renderer* renderer, StretchedCopies& stretched);
    ~TurnedCopies();
    TurnedCopies(const TurnedCopies&) = delete;
    TurnedCopies& operator=(const TurnedCopies&) = delete;

    struct Draw {
        SDL_Texture* texture = nullptr; ///< a streaming ARGB8888 texture (its pixels are read)
        SDL_Rect source{};              ///< the texture's pixels to draw
        SDL_FRect target{};             ///< where the unturned picture would lie, turned about its centre
        double angle = 0.0;             ///< degrees, clockwise on screen
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_Color color{255, 255, 255, 255}; ///< colour and alpha modulation
        SDL_Rect clip{};                     ///< the render target's clip rectangle (within the target)
        unsigned picture = 0;                ///< which picture the texture holds (handles come back)
    };
    /// Queues `draw` on the renderer; false if it cannot (then SDL_RenderCopyExF draws the same).
    bool draw(const Draw& draw);
    /// Lets go of the copies the frame just drawn did not use, or of all if `keepUsed` is false.
    void endFrame(bool keepUsed = true);

  private:
    struct Copy {
        Draw made;                   ///< the draw it was turned for
        SDL_Texture* turned = nullptr; ///< the turned pixels that show, at the top left
        int width = 0, height = 0;     ///< the texture's size
        bool used = false;
    };
    Copy& copyFor(const Draw& draw, bool& fresh);

    SDL_Renderer* renderer_;
    StretchedCopies& stretched_;
    std::vector<Copy> copies_;
};

namespace turned {

/// Where SDL's rotated copy of a width x height picture lies relative to its unturned top left, and
/// the sine and cosine it steps with (16.16 fixed point).
struct Placement {
    SDL_Rect box{};
    int sine = 0, cosine = 0;
    int quarterTurns = -1; ///< 0 to 3 for a multiple of 90 degrees (copied, not filtered), else -1
};
Placement place(int width, int height, double angle, SDL_FPoint centre);

/// Writes the pixels of `picture` (ARGB8888) turned by `placement` for the part `part` of the box
/// (box coordinates) into `out` (part.w x part.h, `outPitch` bytes a row); pixels the picture does
/// not cover are transparent black.
void turn(const SDL_Surface& picture, const Placement& placement, SDL_FPoint centre, bool flipX, bool flipY,
          const SDL_Rect& part, Uint32* out, int outPitch);

} // namespace turned
