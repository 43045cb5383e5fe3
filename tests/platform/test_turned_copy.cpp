// The software renderer's own turned and stretched copies must give exactly the pixels SDL's software
// renderer gives for the same draw: screenshots and the look of every turn depend on it.
#include "platform/sdl/StretchedCopy.h"
#include "platform/sdl/TurnedCopy.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Draws one picture on two equal in-memory screens, through SDL's copy calls on one and through
// TurnedCopies or StretchedCopies on the other, then counts the pixels that differ. The comparing
// tests make the picture once and clear both screens before each pair of draws, so that only the
// copy itself can cause a difference. Ending a frame between cases lets the tests also check which
// copies are kept, when a kept copy may be used again and which textures are refused.
constexpr int kWidth = 240, kHeight = 200;

/// Two software renderers drawing into memory: one for SDL's own copy, one for ours.
class TwoScreens : public ::testing::Test {
  protected:
    // The pointers start as null because googletest runs TearDown even after a failed assertion in
    // SetUp, and TearDown frees just what was made.
    struct Screen {
        SDL_Surface* surface = nullptr;
        SDL_Renderer* renderer = nullptr;
        SDL_Texture* picture = nullptr;
    };

    void SetUp() override {
        for (Screen* screen : {&sdl_, &ours_}) {
            screen->surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
            ASSERT_NE(screen->surface, nullptr);
            screen->renderer = SDL_CreateSoftwareRenderer(screen->surface);
            ASSERT_NE(screen->renderer, nullptr);
        }
        // The turned copies are built on the stretched ones, so the stretched ones come first here
        // and go last in TearDown.
        stretched_ = std::make_unique<StretchedCopies>(ours_.renderer);
        turned_ = std::make_unique<TurnedCopies>(ours_.renderer, *stretched_);
    }
    void TearDown() override {
        // Both caches go before the renderers: SDL_DestroyRenderer also frees the renderer's
        // textures, so a copy released after it would be a dangling handle.
        turned_.reset();
        stretched_.reset();
        for (Screen* screen : {&sdl_, &ours_}) {
            if (screen->picture) SDL_DestroyTexture(screen->picture);
            if (screen->renderer) SDL_DestroyRenderer(screen->renderer);
            if (screen->surface) SDL_FreeSurface(screen->surface);
        }
    }

    /// A picture with hard and soft edges, see-through parts and every channel varying, as a
    /// streaming texture (how art reaches the software renderer) on both screens.
    void makePicture(int width, int height) {
        std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Alpha is 0 where x and y leave the same remainder by 5, which gives see-through
                // diagonals. Elsewhere it falls slowly to the right: with width 90 it is 255 at x
                // = 1 and 255 - 252 / 3 = 171 at x = 89.
                Uint32 a = (x * 7 + y * 3) % 5 == 0 ? 0u : static_cast<Uint32>(255 - (x * 255 / width) / 3);
                Uint32 r = static_cast<Uint32>(x * 255 / width), g = static_cast<Uint32>(y * 255 / height);
                Uint32 b = static_cast<Uint32>((x ^ y) & 0xff);
                pixels[static_cast<std::size_t>(y) * width + x] = a << 24 | r << 16 | g << 8 | b;
            }
        // An SDL texture belongs to the renderer that made it, so each screen needs its own
        // texture filled from the same pixels.
        for (Screen* screen : {&sdl_, &ours_}) {
            screen->picture = SDL_CreateTexture(screen->renderer, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_STREAMING, width, height);
            ASSERT_NE(screen->picture, nullptr);
            SDL_UpdateTexture(screen->picture, nullptr, pixels.data(), width * 4);
            SDL_SetTextureBlendMode(screen->picture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(screen->picture, SDL_ScaleModeLinear);
        }
    }

    /// Both screens cleared to the same patterned backdrop, with the same clip rectangle.
    void clear(const SDL_Rect& clip) {
        // The clip is lifted and blending is off while the bands are painted, so they replace
        // everything left by the draw before, even outside the last clip. The new clip comes after
        // them; a copy that spills over it changes backdrop pixels and is counted.
        for (Screen* screen : {&sdl_, &ours_}) {
            SDL_SetRenderDrawBlendMode(screen->renderer, SDL_BLENDMODE_NONE);
            SDL_RenderSetClipRect(screen->renderer, nullptr);
            for (int y = 0; y < kHeight; y += 10) {
                // Red rises and blue falls from band to band, from (0, 90, 200) at the top to
                // (190, 90, 105) in the last, so see-through pixels blended at a wrong height tend
                // to show.
                SDL_SetRenderDrawColor(screen->renderer, static_cast<Uint8>(y), 90, static_cast<Uint8>(200 - y / 2), 255);
                SDL_Rect band{0, y, kWidth, 10};
                SDL_RenderFillRect(screen->renderer, &band);
            }
            SDL_RenderSetClipRect(screen->renderer, &clip);
            SDL_SetRenderDrawBlendMode(screen->renderer, SDL_BLENDMODE_BLEND);
        }
    }

    std::vector<Uint32> pixelsOf(Screen& screen) {
        // SDL queues draw commands, so without the flush the surface could still lack the latest
        // copy. Rows are then copied one at a time because the surface's pitch may be longer than
        // kWidth * 4 bytes.
        SDL_RenderFlush(screen.renderer);
        std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(&pixels[static_cast<std::size_t>(y) * kWidth],
                        static_cast<const Uint8*>(screen.surface->pixels) + y * screen.surface->pitch, kWidth * 4);
        return pixels;
    }

    // Both vectors must have the same length, as two results of pixelsOf do; the loop runs over
    // the length of the first.
    static std::size_t differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            count += a[i] != b[i];
        return count;
    }

    Screen sdl_, ours_;
    std::unique_ptr<StretchedCopies> stretched_;
    std::unique_ptr<TurnedCopies> turned_;
};

// One draw as SDL_RenderCopyExF takes it: the target is the place before turning, and the angle is
// in degrees, clockwise. The colour's r, g and b tint the picture and its a fades it.
struct TurnCase {
    const char* what;
    SDL_Rect source;
    SDL_FRect target;
    double angle;
    SDL_RendererFlip flip;
    SDL_Color color;
    SDL_Rect clip;
};

const SDL_Rect kAll{0, 0, kWidth, kHeight};
const SDL_Color kPlain{255, 255, 255, 255};

TEST_F(TwoScreens, TurnedCopiesGiveSdlsPixels) {
    makePicture(90, 70);
    const TurnCase cases[] = {
        {"a small angle", {0, 0, 90, 70}, {60, 50, 90, 70}, 3.7, SDL_FLIP_NONE, kPlain, kAll},
        {"a large angle", {0, 0, 90, 70}, {60, 50, 90, 70}, 133.25, SDL_FLIP_NONE, kPlain, kAll},
        {"backwards", {0, 0, 90, 70}, {60, 50, 90, 70}, -61.0, SDL_FLIP_NONE, kPlain, kAll},
        {"a fractional place", {0, 0, 90, 70}, {60.6, 49.3, 90, 70}, 28.0, SDL_FLIP_NONE, kPlain, kAll},
        {"stretched", {0, 0, 90, 70}, {40.2, 30.9, 131.7, 95.4}, 17.0, SDL_FLIP_NONE, kPlain, kAll},
        {"shrunk", {0, 0, 90, 70}, {70, 60, 44.5, 33.2}, 250.5, SDL_FLIP_NONE, kPlain, kAll},
        {"a cut of the picture", {10, 5, 50, 40}, {80, 70, 50, 40}, 41.0, SDL_FLIP_NONE, kPlain, kAll},
        {"a stretched cut", {10, 5, 50, 40}, {80, 70, 77.7, 61.1}, 300.0, SDL_FLIP_NONE, kPlain, kAll},
        {"mirrored", {0, 0, 90, 70}, {60, 50, 90, 70}, 12.0, SDL_FLIP_HORIZONTAL, kPlain, kAll},
        {"upside down", {0, 0, 90, 70}, {60, 50, 90, 70}, 77.0, SDL_FLIP_VERTICAL, kPlain, kAll},
        {"both flips", {0, 0, 90, 70}, {60, 50, 90, 70}, 200.0,
         static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL), kPlain, kAll},
        {"tinted and faded", {0, 0, 90, 70}, {60, 50, 90, 70}, 33.0, SDL_FLIP_NONE, {250, 120, 60, 140}, kAll},
        {"past the left and top", {0, 0, 90, 70}, {-50, -35, 90, 70}, 22.0, SDL_FLIP_NONE, kPlain, kAll},
        {"past the right and bottom", {0, 0, 90, 70}, {190, 160, 120, 90}, 65.0, SDL_FLIP_NONE, kPlain, kAll},
        {"cut by the clip", {0, 0, 90, 70}, {60, 50, 90, 70}, 51.0, SDL_FLIP_NONE, kPlain, {30, 20, 100, 90}},
        {"outside the clip", {0, 0, 90, 70}, {150, 120, 40, 30}, 10.0, SDL_FLIP_NONE, kPlain, {0, 0, 60, 60}},
        {"a quarter turn", {0, 0, 90, 70}, {60, 50, 90, 70}, 90.0, SDL_FLIP_NONE, kPlain, kAll},
        {"half a turn, mirrored", {0, 0, 90, 70}, {60, 50, 90, 70}, 180.0, SDL_FLIP_HORIZONTAL, kPlain, kAll},
        {"three quarters, stretched, clipped", {5, 5, 80, 60}, {60, 50, 101.5, 70.5}, -90.0, SDL_FLIP_VERTICAL,
         kPlain, {0, 0, 150, 110}},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The last value is the picture's number. It stays 1 for all cases because they share one
        // picture, whose content does not change.
        const TurnedCopies::Draw draw{ours_.picture, c.source, c.target, c.angle, c.flip, c.color, c.clip, 1};
        // The second time round, the copy kept from the first shows.
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE(time);
            clear(c.clip);
            // Tint and fade stay on an SDL texture until set again, so they are set for every
            // case, plain ones too. Our side gets the same colour inside the draw.
            SDL_SetTextureColorMod(sdl_.picture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(sdl_.picture, c.color.a);
            // The null centre makes SDL turn the picture about the middle of the target.
            SDL_RenderCopyExF(sdl_.renderer, sdl_.picture, &c.source, &c.target, c.angle, nullptr, c.flip);
            ASSERT_TRUE(turned_->draw(draw));
            EXPECT_EQ(differing(pixelsOf(sdl_), pixelsOf(ours_)), 0u);
        }
        // The frame ends after both passes, so the second pass asks for the same draw within the
        // same frame.
        turned_->endFrame();
        stretched_->endFrame();
    }
}

// Checks the stretching alone, without a turn: the cached copy is made at its final size and then
// drawn one to one, and must match SDL stretching the source directly.
TEST_F(TwoScreens, StretchedCopiesGiveSdlsPixels) {
    makePicture(64, 48);
    struct StretchCase {
        const char* what;
        SDL_Rect source;
        SDL_FRect target;
    } cases[] = {
        {"inside, a pixel wider", {0, 0, 64, 48}, {40.3, 30.8, 65.4, 48.2}},
        {"inside, much larger", {0, 0, 64, 48}, {20, 20, 150.9, 120.1}},
        {"a cut, smaller", {8, 4, 40, 30}, {100, 90, 31.5, 22.5}},
        {"past the left edge", {0, 0, 64, 48}, {-20.5, 60, 65.7, 49}},
        {"past the bottom right", {0, 0, 64, 48}, {200, 170, 70.2, 50.9}},
    };
    for (const StretchCase& c : cases) {
        SCOPED_TRACE(c.what);
        clear(kAll);
        SDL_SetTextureAlphaMod(sdl_.picture, 200);
        SDL_RenderCopyF(sdl_.renderer, sdl_.picture, &c.source, &c.target);
        // The casts drop the fraction towards zero, for negative places too: {-20.5, 60, 65.7, 49}
        // becomes {-20, 60, 65, 49}.
        const SDL_Rect whole{static_cast<int>(c.target.x), static_cast<int>(c.target.y),
                             static_cast<int>(c.target.w), static_cast<int>(c.target.h)};
        SDL_Texture* copy = stretched_->copyOf(ours_.picture, 1, c.source, whole.w, whole.h);
        ASSERT_NE(copy, nullptr);
        // The same texture, picture number, source and size must give back the same handle within
        // a frame.
        EXPECT_EQ(stretched_->copyOf(ours_.picture, 1, c.source, whole.w, whole.h), copy) << "kept, not made again";
        // The fade is set on the copy to match the 200 set on SDL's texture, so it is applied when
        // the finished copy is drawn.
        SDL_SetTextureAlphaMod(copy, 200);
        const SDL_Rect all{0, 0, whole.w, whole.h};
        SDL_RenderCopy(ours_.renderer, copy, &all, &whole);
        EXPECT_EQ(differing(pixelsOf(sdl_), pixelsOf(ours_)), 0u);
        stretched_->endFrame();
    }
}

TEST_F(TwoScreens, StretchedCopiesKeepTwoSizesOfAPicture) {
    makePicture(64, 48);
    const SDL_Rect all{0, 0, 64, 48};
    // A turning picture cut a pixel wider or taller frame by frame keeps two of its sizes, not four.
    const int sizes[][2] = {{45, 34}, {44, 34}, {44, 33}, {45, 33}, {45, 34}, {44, 33}};
    // Each pass is a frame of its own that asks for one size. The limit of two is checked after
    // endFrame, since copies asked for during a frame may go beyond it.
    for (const auto& size : sizes) {
        SDL_Texture* copy = stretched_->copyOf(ours_.picture, 1, all, size[0], size[1]);
        ASSERT_NE(copy, nullptr);
        int width = 0, height = 0;
        SDL_QueryTexture(copy, nullptr, nullptr, &width, &height);
        EXPECT_EQ(width, size[0]);
        EXPECT_EQ(height, size[1]);
        stretched_->endFrame();
        EXPECT_LE(stretched_->size(), 2u);
    }
    // Sizes drawn in one frame are all kept: a frame may draw a picture at three sizes.
    for (const auto& size : sizes)
        ASSERT_NE(stretched_->copyOf(ours_.picture, 1, all, size[0], size[1]), nullptr);
    // The six requests name four different sizes, as 45x34 and 44x33 each come twice; a repeated
    // size must not add a second copy.
    EXPECT_EQ(stretched_->size(), 4u);
    stretched_->endFrame();
}

// The picture number, not the texture handle, tells pictures apart. Both draws are alike except
// for that number, so a cache that went by the handle alone would show the old pixels again.
TEST_F(TwoScreens, CopiesOfAnotherPictureAreNotReused) {
    makePicture(50, 50);
    const SDL_FRect target{40, 40, 50, 50};
    TurnedCopies::Draw draw{ours_.picture, {0, 0, 50, 50}, target, 30.0, SDL_FLIP_NONE, kPlain, kAll, 1};
    clear(kAll);
    ASSERT_TRUE(turned_->draw(draw));
    const std::vector<Uint32> first = pixelsOf(ours_);
    turned_->endFrame();
    // The same texture handle now holds another picture (textures are freed and made again).
    std::vector<Uint32> red(50 * 50, 0xffff0000u);
    SDL_UpdateTexture(ours_.picture, nullptr, red.data(), 50 * 4);
    // Whoever changes a texture's content has to pass a new number with it, as here.
    draw.picture = 2;
    clear(kAll);
    ASSERT_TRUE(turned_->draw(draw));
    // The turned square covers about 50 * 50 = 2500 pixels, so a limit of 1000 leaves room for
    // pixels that happen to match, while a reused copy would give 0.
    EXPECT_GT(differing(first, pixelsOf(ours_)), 1000u);
}

TEST_F(TwoScreens, PicturesItCannotReadAreLeftToSdl) {
    // SDL_LockTexture works on streaming textures only, so the pixels of a static one cannot be
    // reached that way.
    SDL_Texture* fixed = SDL_CreateTexture(ours_.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 20, 20);
    ASSERT_NE(fixed, nullptr);
    TurnedCopies::Draw draw{fixed, {0, 0, 20, 20}, {10, 10, 20, 20}, 30.0, SDL_FLIP_NONE, kPlain, kAll, 1};
    // A refusal is an ordinary result, not an error: draw returns false and copyOf returns null,
    // and the caller can then draw the picture with SDL itself.
    EXPECT_FALSE(turned_->draw(draw));
    EXPECT_EQ(stretched_->copyOf(fixed, 1, {0, 0, 20, 20}, 30, 30), nullptr);
    draw.texture = nullptr;
    EXPECT_FALSE(turned_->draw(draw));
    // TearDown frees just the two screens' pictures, so this extra texture is freed here, while
    // its renderer still exists.
    SDL_DestroyTexture(fixed);
}

} // namespace
