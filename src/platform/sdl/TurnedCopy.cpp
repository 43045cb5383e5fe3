/*
 * Turns a picture on the CPU and keeps the result as a texture for later frames. A draw first
 * checks that its texture is of the kind handled here; place() then works out the box of the
 * turned picture, and turn() fills the part of it inside the clip rectangle, unless copyFor()
 * finds the same draw already turned. The kept texture is queued with the draw's colour. Slots
 * drawn in the current frame are marked used and not given to a different draw until endFrame()
 * clears the marks, so endFrame() has to follow each frame.
 */
#include "platform/sdl/TurnedCopy.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace turned {

namespace {

/// Turns (x, y) by the angle about `centre`.
void turnPoint(double x, double y, double sine, double cosine, SDL_FPoint centre, double& outX, double& outY) {
    // With y growing downwards, (1, 0) turned by 90 degrees about (0, 0) lands on (0, 1), which is
    // clockwise on screen.
    x -= centre.x;
    y -= centre.y;
    outX = cosine * x - sine * y + centre.x;
    outY = sine * x + cosine * y + centre.y;
}

/// The quarter turns of an angle that is a whole multiple of 90 degrees, else -1.
int quarterTurnsOf(double angle) {
    // 450 degrees gives 5, then 1; -90 gives -1, then 3, as % keeps the sign; 45 gives 0.5, which
    // differs from its whole part 0, so -1.
    int quarters = static_cast<int>(angle / 90);
    if (quarters != angle / 90) return -1;
    quarters %= 4;
    return quarters < 0 ? quarters + 4 : quarters;
}

/// One channel of the filtered pixel: across the columns (ex), then the rows (ey), in 16.16.
inline Uint8 blend(int c00, int c01, int c10, int c11, int ex, int ey) {
    // ex and ey are fractions of a pixel from 0 to 65535: 100 and 200 with ex 32768 give 50 + 100
    // = 150, and ex 0 gives the left value unchanged.
    int top = ((((c01 - c00) * ex) >> 16) + c00) & 0xff;
    int bottom = ((((c11 - c10) * ex) >> 16) + c10) & 0xff;
    return static_cast<Uint8>((((bottom - top) * ey) >> 16) + top);
}

// Works backwards: each output pixel looks up the spot of the picture that lands on it, so none is
// left unwritten. Moving one column along the output moves (cosine, sine) through the picture.
void turnFiltered(const SDL_Surface& picture, const Placement& placement, SDL_FPoint centre, bool flipX,
                  bool flipY, const SDL_Rect& part, Uint32* out, int outPitch) {
    const int lastX = picture.w - 1, lastY = picture.h - 1;
    const int sine = placement.sine, cosine = placement.cosine;
    const int centreX = static_cast<int>(centre.x * 65536.0), centreY = static_cast<int>(centre.y * 65536.0);
    constexpr int kHalf = 1 << 15;
    const Uint8* pixels = static_cast<const Uint8*>(picture.pixels);
    for (int row = 0; row < part.h; ++row) {
        Uint8* to = reinterpret_cast<Uint8*>(out) + static_cast<std::ptrdiff_t>(row) * outPitch;
        // The step from pixel to pixel is exact in fixed point: start where the box's row starts and
        // walk to the part's first column, as a walk along the whole row would get there.
        double fromX = placement.box.x + 0 + 0.5 - centre.x;
        double fromY = placement.box.y + (part.y + row) + 0.5 - centre.y;
        // Taking off half a pixel puts pixel centres on whole numbers: 0.5 becomes 0 with no
        // fraction. The upper bits of sx then name the left of the two columns to mix, and the low
        // 16 bits give the share of the other.
        int sx = static_cast<int>((cosine * fromX - sine * fromY) + centreX - kHalf) + part.x * cosine;
        int sy = static_cast<int>((sine * fromX + cosine * fromY) + centreY - kHalf) + part.x * sine;
        for (int column = 0; column < part.w; ++column, sx += cosine, sy += sine, to += 4) {
            int x = sx >> 16, y = sy >> 16;
            if (flipX) x = lastX - x;
            if (flipY) y = lastY - y;
            // The filter also reads x + 1 and y + 1, so the last column and row cannot be a
            // starting pixel; a picture one pixel wide or high gives nothing but transparent
            // pixels. The zeros must be written, as the output may still hold an earlier picture.
            if (x <= -1 || y <= -1 || x >= lastX || y >= lastY) {
                to[0] = to[1] = to[2] = to[3] = 0;
                continue;
            }
            const Uint8* p00 = pixels + static_cast<std::ptrdiff_t>(picture.pitch) * y + x * 4;
            const Uint8* p01 = p00 + 4;
            const Uint8* p10 = p00 + picture.pitch;
            const Uint8* p11 = p10 + 4;
            // Art is mostly flat colour: where the four pixels agree, the filter gives that pixel exactly.
            Uint32 same = 0;
            std::memcpy(&same, p00, 4);
            if (std::memcmp(p00, p01, 4) == 0 && std::memcmp(p00, p10, 4) == 0 && std::memcmp(p00, p11, 4) == 0) {
                std::memcpy(to, &same, 4);
                continue;
            }
            // Only the position was mirrored above, while ex and ey still come from the unmirrored
            // walk, so the neighbours are swapped to run in the mirrored direction too.
            if (flipX) {
                std::swap(p00, p01);
                std::swap(p10, p11);
            }
            if (flipY) {
                std::swap(p00, p10);
                std::swap(p01, p11);
            }
            const int ex = sx & 0xffff, ey = sy & 0xffff;
            for (int channel = 0; channel < 4; ++channel)
                to[channel] = blend(p00[channel], p01[channel], p10[channel], p11[channel], ex, ey);
        }
    }
}

/// A turn by whole quarters: each pixel is copied, walking the picture as SDL's fast path does.
void turnQuarters(const SDL_Surface& picture, const Placement& placement, bool flipX, bool flipY,
                  const SDL_Rect& part, Uint32* out, int outPitch) {
    // A flip is done by walking the picture backwards: the steps change sign here and the starting
    // corner moves to the other side below.
    const int pitch = flipY ? -picture.pitch : picture.pitch;
    const int bytes = flipX ? -4 : 4;
    int stepX = 0, stepY = 0, signX = 1, signY = 1;
    // stepX is the byte step from one output column to the next, stepY what is added after a full
    // row. For a 3 x 2 picture with pitch 12 and one quarter turn, stepX is -12 and stepY 4 + 24 =
    // 28; the first row reads the left column from the bottom up, at bytes 12 and 0.
    switch (placement.quarterTurns) {
    case 0: stepX = bytes; stepY = pitch - picture.w * stepX; break;
    case 1: stepX = -pitch; stepY = bytes - stepX * picture.h; signY = -1; break;
    case 2: stepX = -bytes; stepY = -picture.w * stepX - pitch; signX = signY = -1; break;
    default: stepX = pitch; stepY = -stepX * picture.h - bytes; signX = -1; break;
    }
    if (flipX) signX = -signX;
    if (flipY) signY = -signY;
    const Uint8* start = static_cast<const Uint8*>(picture.pixels);
    if (signX < 0) start += (picture.w - 1) * 4;
    if (signY < 0) start += static_cast<std::ptrdiff_t>(picture.h - 1) * picture.pitch;
    // The distance between the starts of two output rows: in the example above 2 * -12 + 28 = 4,
    // the next column of the picture. This relies on place() having set the box's width to exactly
    // the picture's width or height.
    const std::ptrdiff_t rowStep = static_cast<std::ptrdiff_t>(placement.box.w) * stepX + stepY;
    for (int row = 0; row < part.h; ++row) {
        const Uint8* from = start + (part.y + row) * rowStep + static_cast<std::ptrdiff_t>(part.x) * stepX;
        Uint32* to = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(out) + static_cast<std::ptrdiff_t>(row) * outPitch);
        for (int column = 0; column < part.w; ++column, from += stepX)
            to[column] = *reinterpret_cast<const Uint32*>(from);
    }
}

} // namespace

// A 4 x 2 picture turned 90 degrees about (2, 1) has its corner centres at x 1.5 and 2.5 and y
// -0.5 and 2.5, so its box starts at (1, -1) and is 2 wide and 4 high.
Placement place(int width, int height, double angle, SDL_FPoint centre) {
    Placement placement;
    const double radians = angle * (M_PI / 180.0);
    const double sine = std::sin(radians), cosine = std::cos(radians);
    // The box around the turned centres of the corner pixels.
    double x[4], y[4];
    turnPoint(0.5, 0.5, sine, cosine, centre, x[0], y[0]);
    turnPoint(width - 0.5, 0.5, sine, cosine, centre, x[1], y[1]);
    turnPoint(0.5, height - 0.5, sine, cosine, centre, x[2], y[2]);
    turnPoint(width - 0.5, height - 0.5, sine, cosine, centre, x[3], y[3]);
    const int minX = static_cast<int>(std::floor(std::min(std::min(x[0], x[1]), std::min(x[2], x[3]))));
    const int maxX = static_cast<int>(std::ceil(std::max(std::max(x[0], x[1]), std::max(x[2], x[3]))));
    const int minY = static_cast<int>(std::floor(std::min(std::min(y[0], y[1]), std::min(y[2], y[3]))));
    const int maxY = static_cast<int>(std::ceil(std::max(std::max(y[0], y[1]), std::max(y[2], y[3]))));
    placement.box = SDL_Rect{minX, minY, maxX - minX, maxY - minY};
    double stepSine = -sine, stepCosine = cosine; // the picture is sampled turning back
    placement.quarterTurns = quarterTurnsOf(angle);
    if (placement.quarterTurns >= 0) { // exact sizes and steps where rounding would be off by one
        if (placement.quarterTurns & 1) {
            placement.box.w = height;
            placement.box.h = width;
            stepCosine = 0;
            stepSine = placement.quarterTurns == 1 ? -1 : 1;
        } else {
            placement.box.w = width;
            placement.box.h = height;
            stepCosine = placement.quarterTurns == 0 ? 1 : -1;
            stepSine = 0;
        }
    }
    // The conversion cuts towards zero: at 45 degrees 0.7071 * 65536 gives 46340, and the sine is
    // -46340. Quarter turns are copied without these two.
    placement.sine = static_cast<int>(stepSine * 65536.0);
    placement.cosine = static_cast<int>(stepCosine * 65536.0);
    return placement;
}

// `part` must lie within the placement's box, and `picture` must have the width and height the
// placement was made for.
void turn(const SDL_Surface& picture, const Placement& placement, SDL_FPoint centre, bool flipX, bool flipY,
          const SDL_Rect& part, Uint32* out, int outPitch) {
    if (placement.quarterTurns >= 0)
        turnQuarters(picture, placement, flipX, flipY, part, out, outPitch);
    else
        turnFiltered(picture, placement, centre, flipX, flipY, part, out, outPitch);
}

} // namespace turned

namespace {

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Everything in a Draw counts, and numbers must match exactly: the fraction of the target's size
// moves the centre, and the clip rectangle decides which part was turned.
bool sameDraw(const TurnedCopies::Draw& a, const TurnedCopies::Draw& b) {
    return a.texture == b.texture && a.picture == b.picture && sameRect(a.source, b.source) && a.target.x == b.target.x &&
           a.target.y == b.target.y && a.target.w == b.target.w && a.target.h == b.target.h &&
           a.angle == b.angle && a.flip == b.flip && a.color.r == b.color.r && a.color.g == b.color.g &&
           a.color.b == b.color.b && a.color.a == b.color.a && sameRect(a.clip, b.clip);
}

/// A surface over pixels owned elsewhere.
SDL_Surface* viewOf(void* pixels, int width, int height, int pitch) {
    // Freeing the surface leaves the pixels alone, but they must stay locked for as long as the
    // surface is used.
    return SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
}

} // namespace

// Both are only referred to, not owned, and have to outlive this object.
TurnedCopies::TurnedCopies(SDL_Renderer* renderer, StretchedCopies& stretched)
    : renderer_(renderer), stretched_(stretched) {}

// Has to run before the renderer is destroyed, since that destroys the renderer's textures as
// well.
TurnedCopies::~TurnedCopies() {
    for (Copy& copy : copies_)
        if (copy.turned) SDL_DestroyTexture(copy.turned);
}

bool TurnedCopies::draw(const Draw& request) {
    Uint32 format = 0;
    int access = 0, textureWidth = 0, textureHeight = 0;
    SDL_BlendMode blendMode = SDL_BLENDMODE_NONE;
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    // The turning reads four-byte pixels from a locked texture, filters between them and draws
    // with alpha blending. A texture of another format, access, blend or scale mode would come out
    // differently from SDL's own drawing, so it is left to the caller.
    if (!request.texture || SDL_QueryTexture(request.texture, &format, &access, &textureWidth, &textureHeight) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING ||
        SDL_GetTextureBlendMode(request.texture, &blendMode) != 0 || blendMode != SDL_BLENDMODE_BLEND ||
        SDL_GetTextureScaleMode(request.texture, &scaleMode) != 0 || scaleMode != SDL_ScaleModeLinear)
        return false;
    // Where SDL would put it: the target rectangle cut to whole pixels, turned about its true centre.
    const SDL_Rect whole{static_cast<int>(request.target.x), static_cast<int>(request.target.y),
                         static_cast<int>(request.target.w), static_cast<int>(request.target.h)};
    const SDL_Rect& source = request.source;
    // The source must lie inside the texture, because its pixels are read straight from memory
    // below.
    if (whole.w <= 0 || whole.h <= 0 || source.w <= 0 || source.h <= 0 || source.x < 0 || source.y < 0 ||
        source.x + source.w > textureWidth || source.y + source.h > textureHeight)
        return false;
    // Taken from the uncut size: a target 10.5 wide is drawn as 10 pixels but turns about 5.25.
    const SDL_FPoint centre{request.target.w / 2.0f, request.target.h / 2.0f};
    const turned::Placement placement = turned::place(whole.w, whole.h, request.angle, centre);
    const SDL_Rect box{whole.x + placement.box.x, whole.y + placement.box.y, placement.box.w, placement.box.h};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&box, &request.clip, &shown)) return true; // nothing of it shows

    bool fresh = false;
    // The reference points into copies_, so it holds only until the next copyFor() call, which may
    // grow the vector.
    Copy& copy = copyFor(request, fresh);
    if (fresh) {
        // The texture only grows while its slot is in use: a part of 80 x 40 asks for 90 x 45, and
        // a side that is already larger keeps its size.
        if (!copy.turned || copy.width < shown.w || copy.height < shown.h) {
            if (copy.turned) SDL_DestroyTexture(copy.turned);
            // A little room to spare: a turning picture's box grows and shrinks from frame to frame.
            copy.width = std::max(copy.width, shown.w + shown.w / 8);
            copy.height = std::max(copy.height, shown.h + shown.h / 8);
            copy.turned = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                            copy.width, copy.height);
            if (!copy.turned) {
                // Resets the size as well, so the slot does not claim room it no longer has;
                // endFrame() removes slots without a texture.
                copy = Copy{};
                return false;
            }
            SDL_SetTextureBlendMode(copy.turned, SDL_BLENDMODE_BLEND);
        }
        // Drawn at another size than its own, the picture is stretched first, as SDL does.
        SDL_Texture* from = request.texture;
        if (source.w != whole.w || source.h != whole.h)
            from = stretched_.copyOf(request.texture, request.picture, source, whole.w, whole.h);
        void* fromPixels = nullptr;
        int fromPitch = 0;
        if (!from || SDL_LockTexture(from, nullptr, &fromPixels, &fromPitch) != 0) {
            // copyFor() has already recorded the request as made. Without this, the next equal
            // draw would match and show pixels that were never turned.
            copy.made = Draw{};
            return false;
        }
        // The texture is locked whole, so the view starts at the source's top left: source (8, 2)
        // with a pitch of 256 begins 2 * 256 + 8 * 4 = 544 bytes in. A stretched copy is read from
        // its first pixel.
        SDL_Surface* picture =
            from == request.texture
                ? viewOf(static_cast<Uint8*>(fromPixels) + static_cast<std::ptrdiff_t>(source.y) * fromPitch + source.x * 4,
                         source.w, source.h, fromPitch)
                : viewOf(fromPixels, whole.w, whole.h, fromPitch);
        void* outPixels = nullptr;
        int outPitch = 0;
        const SDL_Rect area{0, 0, shown.w, shown.h};
        bool turnedOk = picture && SDL_LockTexture(copy.turned, &area, &outPixels, &outPitch) == 0;
        if (turnedOk) {
            // The visible part in the box's own coordinates: a box starting at x -30 under a clip
            // starting at 0 gives part.x 30.
            const SDL_Rect part{shown.x - box.x, shown.y - box.y, shown.w, shown.h};
            turned::turn(*picture, placement, centre, request.flip & SDL_FLIP_HORIZONTAL,
                         request.flip & SDL_FLIP_VERTICAL, part, static_cast<Uint32*>(outPixels), outPitch);
            SDL_UnlockTexture(copy.turned);
        }
        // The view goes before the lock that keeps its pixels valid; it may be null here, which
        // SDL_FreeSurface accepts.
        SDL_FreeSurface(picture);
        SDL_UnlockTexture(from);
        if (!turnedOk) {
            copy.made = Draw{};
            return false;
        }
    }
    // The colour is not part of the turned pixels, and a slot taken over still carries that of its
    // former draw, so both are set before queuing.
    SDL_SetTextureColorMod(copy.turned, request.color.r, request.color.g, request.color.b);
    SDL_SetTextureAlphaMod(copy.turned, request.color.a);
    // The texture may be larger than what was turned, with old pixels in the rest; only this
    // corner is drawn, at its own size.
    const SDL_Rect area{0, 0, shown.w, shown.h};
    return SDL_RenderCopy(renderer_, copy.turned, &area, &shown) == 0;
}

// Looks for an equal draw first, which may be one from this same frame, then for a slot to
// overwrite. With `fresh` set, the caller must fill the texture or clear `made`.
TurnedCopies::Copy& TurnedCopies::copyFor(const Draw& request, bool& fresh) {
    for (Copy& copy : copies_)
        if (copy.turned && sameDraw(copy.made, request)) {
            copy.used = true;
            fresh = false;
            return copy;
        }
    fresh = true;
    // The texture of a copy this frame has not drawn yet is free to take (no draw of it is queued):
    // best the one of the same picture turned the frame before, which has the room for it.
    Copy* free = nullptr;
    for (Copy& copy : copies_) {
        if (copy.used) continue;
        if (copy.made.texture == request.texture && copy.made.picture == request.picture) {
            free = &copy;
            break;
        }
        // Failing that, the largest unused one, which is the likeliest to be big enough already.
        if (!free || copy.width * copy.height > free->width * free->height) free = &copy;
    }
    if (!free) free = &copies_.emplace_back();
    free->made = request;
    free->used = true;
    return *free;
}

// A copy drawn in one frame survives that frame's call with its mark cleared, and goes at the next
// call unless it was drawn again in between.
void TurnedCopies::endFrame(bool keepUsed) {
    for (Copy& copy : copies_) {
        if ((!copy.used || !keepUsed) && copy.turned) {
            SDL_DestroyTexture(copy.turned);
            copy = Copy{};
        }
        copy.used = false;
    }
    copies_.erase(std::remove_if(copies_.begin(), copies_.end(), [](const Copy& c) { return !c.turned; }),
                  copies_.end());
}
