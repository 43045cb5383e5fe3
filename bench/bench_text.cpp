// The cost of rendering texts into blocks with SDL_ttf, on SDL's software renderer (no window): the
// menu's kind of labels (bold, rimmed, a few words) at the sizes two window sizes show them, each block
// new (nothing cached), then the same texts again at the next size up the ladder, as a growing label does.
// Prints microseconds per block and the fonts' share of the heap.
#include "platform/sdl/SdlText.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
    const std::string fonts = argc > 1 ? argv[1] : "assets/fonts";
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 800, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bench_text: no software renderer: %s\n", SDL_GetError());
        return 1;
    }
    const std::vector<std::string> words = {"ALL GAMES", "More games", "Pairs", "Memories", "Numbers",
                                            "Circles", "Fifteen", "Rate us", "Leaderboard", "START",
                                            "Best: 12", "Level 3", "Tap the cards in pairs", "Back"};
    std::string error;
    // A scene's first frame: the fonts just opened, every text new, sizes mixed as a screen mixes them.
    const int scenes = 30;
    double sceneUs = 0.0;
    for (int scene = 0; scene < scenes; ++scene) {
        TextRenderer fresh(renderer, nullptr);
        if (!fresh.open(fonts, error)) {
            std::fprintf(stderr, "bench_text: %s\n", error.c_str());
            return 1;
        }
        auto begin = std::chrono::steady_clock::now();
        fresh.beginFrame();
        const float scale = scene % 2 ? 1.0f : 0.5625f;
        for (std::size_t i = 0; i < words.size(); ++i) {
            float pixels = 30.0f + 8.0f * static_cast<float>(i % 5);
            fresh.block(words[i], pixels, 0.0f, 0.5f, true, scale, pixels / 12.0f);
            fresh.block(words[i], pixels * 0.7f, 0.0f, 0.0f, false, scale);
        }
        sceneUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    }
    std::printf("bench_text: a screen's %zu texts (half rimmed), fonts just opened: %.0f us for the lot\n",
                2 * words.size(), sceneUs / scenes);

    // Then a screen that stays: the same labels again at the sizes of a growing label, each block new.
    TextRenderer text(renderer, nullptr);
    if (!text.open(fonts, error)) return 1;
    long blocks = 0;
    auto begin = std::chrono::steady_clock::now();
    for (int round = 0; round < 20; ++round) {
        for (float scale : {0.5625f, 1.0f}) {
            for (float pixels : {30.0f, 34.0f, 40.0f, 48.0f, 64.0f}) {
                text.beginFrame();
                for (const std::string& word : words) {
                    // A round number in the text keeps every block new.
                    std::string shown = word + " " + std::to_string(round);
                    text.block(shown, pixels, 0.0f, 0.5f, true, scale, pixels / 12.0f);
                    text.block(shown, pixels * 0.8f, 0.0f, 0.0f, false, scale);
                    blocks += 2;
                }
                text.endFrame();
                text.releaseUnused();
            }
        }
    }
    double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    std::printf("  labels re-rendered at the sizes of a growing label: %ld blocks, %.1f us per block\n", blocks,
                us / blocks);
    text.clear();
#ifdef __GLIBC__
    struct mallinfo2 heap = mallinfo2();
    std::printf("  heap in use with only the fonts open: %zu KiB\n", (heap.uordblks + heap.hblkhd) / 1024);
#endif
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    return 0;
}
