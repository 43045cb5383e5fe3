#include "platform/sdl/ChangedPresent.h"

#include <SDL.h>

namespace {

bool drawsIntoWindowSurface(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
           SDL_RenderGetWindow(renderer) != nullptr;
}

} // namespace

void presentChanged(SDL_Renderer* renderer, const std::vector<PixelBox>& changed, bool whole) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (whole || !window || !drawsIntoWindowSurface(renderer)) {
        SDL_RenderPresent(renderer);
        return;
    }
    SDL_RenderFlush(renderer); // the drawing is queued until now
    if (changed.empty()) return;
    std::vector<SDL_Rect> rects;
    rects.reserve(changed.size());
    for (const PixelBox& box : changed) rects.push_back({box.left, box.top, box.right - box.left, box.bottom - box.top});
    // A surface the window no longer has (resized meanwhile) takes the whole frame the renderer's way.
    if (SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size())) != 0)
        SDL_RenderPresent(renderer);
}
