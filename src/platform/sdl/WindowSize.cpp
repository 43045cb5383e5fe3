/*
 * Shrinks a window size to the first display's usable area, if SDL reports one.
 */
#include "platform/sdl/WindowSize.h"

#include <SDL.h>

#include <algorithm>

void fitToDisplay(int& width, int& height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // The 1.0 prevents growing; 450 x 720 within 1000 x 360 halves to 225 x 360.
    double shrink =
        std::min({1.0, usable.w / static_cast<double>(width), usable.h / static_cast<double>(height)});
    width = std::max(1, static_cast<int>(width * shrink));
    height = std::max(1, static_cast<int>(height * shrink));
}
