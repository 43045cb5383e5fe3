// Pictures stretched to the size they are drawn at, for SDL's software renderer. Art is rasterised at
// the window's density, so it is often a pixel wider or taller than the whole pixels it is drawn over;
// SDL then stretches it into a fresh surface on every draw (the same linear filter every time). Kept
// here from frame to frame instead, while the same picture is drawn at the same size.
#pragma once

#include <SDL_rect.h>

#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

class StretchedCopies {
  public:
    explicit StretchedCopies(SDL_Renderer* renderer);
    ~StretchedCopies();
    StretchedCopies(const StretchedCopies&) = delete;
    StretchedCopies& operator=(const StretchedCopies&) = delete;

    /// `source` of `texture` (a streaming ARGB8888 texture holding picture number `picture`) stretched
    /// to `width` x `height` as SDL stretches it, in a streaming texture with the source's blend and
    /// scale modes; null if it cannot be made.
    SDL_Texture* copyOf(SDL_Texture* texture, unsigned picture, const SDL_Rect& source, int width, int height);
    /// Lets go of the copies the last few frames drawn did not use, or of all if `keepUsed` is false.
    void endFrame(bool keepUsed = true);
    /// How many copies are kept.
    std::size_t size() const { return copies_.size(); }

  private:
    struct Copy {
        SDL_Texture* from = nullptr;
        unsigned picture = 0;
        SDL_Rect source{};
        int width = 0, height = 0;
        SDL_Texture* stretched = nullptr;
        unsigned lastUsed = 0;
    };
    /// A picture that turns is cut to whole pixels a pixel wider in some frames than in others, so
    /// a copy is kept a few frames after its last use.
    static constexpr unsigned kKeptFrames = 8;
    /// Of one picture, at most this many sizes are kept: a large picture turning flickers between up
    /// to four (a pixel more or less each way), and each copy is the picture's size again.
    static constexpr int kSizesKept = 2;
    /// Makes room for another size of `source` of `texture`: lets go of the one used longest ago,
    /// unless the frame has used them all.
    void makeRoomFor(SDL_Texture* texture, unsigned picture, const SDL_Rect& source);
    unsigned frame_ = 0;
    SDL_Renderer* renderer_;
    std::vector<Copy> copies_;
};
