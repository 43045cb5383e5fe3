// The worker threads that rasterise a scene's art: every image is handed over exactly once, whoever
// rasterised it, and nothing of a dropped scene is handed over (what it had made is freed: the leak
// checker of tools/sanitize.sh sees to that).
#include "platform/sdl/ArtRasteriser.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <set>
#include <thread>

namespace {

std::atomic<int> liveSurfaces{0};

/// A 1 x 1 surface whose pixel is the image's width; a width of 0 stands for art that cannot be read.
ArtRasteriser::Pixels fakeRasterise(const Image& image) {
    std::this_thread::sleep_for(std::chrono::milliseconds(image.height)); // a slow picture
    if (image.width == 0) return {nullptr, "unreadable"};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    *static_cast<Uint32*>(surface->pixels) = static_cast<Uint32>(image.width);
    ++liveSurfaces;
    return {surface, {}};
}

void release(ArtRasteriser::Pixels& pixels) {
    if (!pixels.surface) return;
    SDL_FreeSurface(pixels.surface);
    --liveSurfaces;
}

Uint32 value(const ArtRasteriser::Pixels& pixels) {
    return *static_cast<const Uint32*>(pixels.surface->pixels);
}

std::vector<Image> makeImages(int count) {
    std::vector<Image> images(count);
    for (int i = 0; i < count; ++i) {
        images[i].file = "art" + std::to_string(i);
        images[i].width = i + 1;
        images[i].height = i % 3; // a few milliseconds each
    }
    return images;
}

} // namespace

TEST(ArtRasteriser, HandsEveryImageOverOnceWhetherTakenOrFinished) {
    liveSurfaces = 0;
    std::vector<Image> images = makeImages(24);
    images[5].width = 0; // cannot be read
    std::vector<const Image*> order;
    for (const Image& image : images) order.push_back(&image);
    ArtRasteriser rasteriser;
    rasteriser.start(order, fakeRasterise);

    std::map<const Image*, int> handed;
    // The first frame's images, taken at once (waited for or rasterised here) ...
    for (int i : {0, 7, 23, 5}) {
        ArtRasteriser::Pixels pixels;
        ASSERT_TRUE(rasteriser.take(images[i], pixels));
        ++handed[&images[i]];
        if (i == 5) {
            EXPECT_EQ(pixels.surface, nullptr);
            EXPECT_EQ(pixels.error, "unreadable");
        } else {
            EXPECT_EQ(value(pixels), static_cast<Uint32>(images[i].width));
        }
        release(pixels);
        ArtRasteriser::Pixels again;
        EXPECT_FALSE(rasteriser.take(images[i], again)) << "handed over twice";
    }
    // ... the rest as the workers finish them.
    while (rasteriser.busy()) {
        const Image* image = nullptr;
        ArtRasteriser::Pixels pixels;
        if (!rasteriser.takeFinished(image, pixels)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        ++handed[image];
        EXPECT_EQ(value(pixels), static_cast<Uint32>(image->width));
        release(pixels);
    }
    EXPECT_EQ(handed.size(), images.size());
    for (const auto& [image, times] : handed) EXPECT_EQ(times, 1) << image->file;
    EXPECT_EQ(liveSurfaces.load(), 0);
}

TEST(ArtRasteriser, DroppedWorkIsFreedAndANewSceneStartsClean) {
    std::vector<Image> first = makeImages(30), second = makeImages(3);
    std::vector<const Image*> firstOrder, secondOrder;
    for (const Image& image : first) firstOrder.push_back(&image);
    for (const Image& image : second) secondOrder.push_back(&image);
    ArtRasteriser rasteriser;
    rasteriser.start(firstOrder, fakeRasterise);
    std::this_thread::sleep_for(std::chrono::milliseconds(5)); // some finished, some not begun
    rasteriser.start(secondOrder, fakeRasterise);              // the scene changed again
    ArtRasteriser::Pixels pixels;
    EXPECT_FALSE(rasteriser.take(first[29], pixels)) << "an image of the scene before";
    for (const Image& image : second) {
        ASSERT_TRUE(rasteriser.take(image, pixels));
        release(pixels);
    }
    EXPECT_FALSE(rasteriser.busy());
    rasteriser.start(firstOrder, fakeRasterise);
    rasteriser.cancel();
    EXPECT_FALSE(rasteriser.busy());
    EXPECT_FALSE(rasteriser.take(first[0], pixels));
}
