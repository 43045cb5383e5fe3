// The yardstick for bench/run.sh: a bare SDL2 program that opens a window as the game does (SDL's
// software renderer, no GL), paints it once and then idles, so the game's start, memory and CPU at rest
// can be set beside what SDL itself costs on the same machine.
//   bare_sdl [--width W] [--height H] [--seconds S] [--ticks]
// --ticks wakes at 60 Hz to read input (as a game loop that steps every frame) instead of waiting for
// events. Prints "window_unix_ms N first_paint_unix_ms N" (wall-clock milliseconds) on stdout.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

/// Milliseconds of the wall clock, to line up with the moment the benchmark started the program.
long long unixMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace

int main(int argc, char** argv) {
    int width = 450, height = 720;
    double seconds = 10.0;
    bool ticks = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--width") && i + 1 < argc) width = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--height") && i + 1 < argc) height = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--ticks")) ticks = true;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    const long long windowOpen = unixMilliseconds();
    SDL_SetRenderDrawColor(renderer, 30, 90, 160, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::printf("window_unix_ms %lld first_paint_unix_ms %lld\n", windowOpen, unixMilliseconds());
    std::fflush(stdout);

    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000.0);
    while (SDL_GetTicks64() < end) {
        SDL_Event event;
        if (ticks) {
            SDL_PumpEvents();
            while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
                if (event.type == SDL_QUIT) return 0;
            SDL_Delay(16);
        } else if (SDL_WaitEventTimeout(&event, 100) && event.type == SDL_QUIT) {
            break;
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
