/*
 * Keeps a list of stretched textures, each found again by its source texture, picture number,
 * source rectangle and size. A request that matches none checks the texture, makes room, then
 * stretches into a new texture, which this class owns and destroys. Both the eviction on a new
 * size and the ageing in endFrame go by the frame counter, so endFrame must run once after each
 * frame's requests.
 */
#include "platform/sdl/StretchedCopy.h"

#include <SDL.h>

#include <algorithm>

StretchedCopies::StretchedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}

StretchedCopies::~StretchedCopies() {
    for (Copy& copy : copies_)
        SDL_DestroyTexture(copy.stretched);
}

SDL_Texture* StretchedCopies::copyOf(SDL_Texture* texture, unsigned picture, const SDL_Rect& source, int width,
                                     int height) {
    for (Copy& copy : copies_)
        if (copy.from == texture && copy.picture == picture && SDL_RectEquals(&copy.source, &source) &&
            copy.width == width && copy.height == height) {
            // Marking the copy as used this frame also shields it from makeRoomFor, so a texture
            // handed out stays valid until endFrame.
            copy.lastUsed = frame_;
            return copy.stretched;
        }
    Uint32 format = 0;
    int access = 0, textureWidth = 0, textureHeight = 0;
    if (SDL_QueryTexture(texture, &format, &access, &textureWidth, &textureHeight) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING || width <= 0 || height <= 0)
        return nullptr;
    makeRoomFor(texture, picture, source);
    SDL_Texture* stretched =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!stretched) return nullptr;
    void *from = nullptr, *to = nullptr;
    int fromPitch = 0, toPitch = 0;
    bool made = false;
    if (SDL_LockTexture(texture, nullptr, &from, &fromPitch) == 0) {
        if (SDL_LockTexture(stretched, nullptr, &to, &toPitch) == 0) {
            // Both surfaces only wrap the locked pixels, so the stretch writes straight into the
            // new texture and freeing them leaves its memory alone.
            SDL_Surface* all = SDL_CreateRGBSurfaceWithFormatFrom(from, textureWidth, textureHeight, 32, fromPitch,
                                                                 SDL_PIXELFORMAT_ARGB8888);
            SDL_Surface* out =
                SDL_CreateRGBSurfaceWithFormatFrom(to, width, height, 32, toPitch, SDL_PIXELFORMAT_ARGB8888);
            SDL_Rect area = source;
            made = all && out && SDL_SoftStretchLinear(all, &area, out, nullptr) == 0;
            SDL_FreeSurface(out);
            SDL_FreeSurface(all);
            SDL_UnlockTexture(stretched);
        }
        SDL_UnlockTexture(texture);
    }
    if (!made) {
        SDL_DestroyTexture(stretched);
        return nullptr;
    }
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureScaleMode(texture, &scale);
    SDL_SetTextureBlendMode(stretched, blend);
    SDL_SetTextureScaleMode(stretched, scale);
    copies_.push_back(Copy{texture, picture, source, width, height, stretched, frame_});
    return stretched;
}

void StretchedCopies::makeRoomFor(SDL_Texture* texture, unsigned picture, const SDL_Rect& source) {
    int sizes = 0;
    auto oldest = copies_.end();
    for (auto it = copies_.begin(); it != copies_.end(); ++it) {
        if (it->from != texture || it->picture != picture || !SDL_RectEquals(&it->source, &source)) continue;
        ++sizes;
        if (it->lastUsed != frame_ && (oldest == copies_.end() || it->lastUsed < oldest->lastUsed)) oldest = it;
    }
    // When this frame has used every size, nothing is evicted and the count may pass kSizesKept.
    if (sizes < kSizesKept || oldest == copies_.end()) return;
    SDL_DestroyTexture(oldest->stretched);
    copies_.erase(oldest);
}

void StretchedCopies::endFrame(bool keepUsed) {
    // A copy last used in frame 10 goes at the end of frame 18, as 18 - 10 reaches kKeptFrames;
    // unsigned subtraction keeps this right when the counter wraps. The null left behind marks the
    // entry for removal below.
    for (Copy& copy : copies_)
        if (!keepUsed || frame_ - copy.lastUsed >= kKeptFrames) {
            SDL_DestroyTexture(copy.stretched);
            copy.stretched = nullptr;
        }
    ++frame_;
    copies_.erase(std::remove_if(copies_.begin(), copies_.end(), [](const Copy& c) { return !c.stretched; }),
                  copies_.end());
}
