// The SDL backend's text rim, drawn by the software renderer into a plain surface (no window needed).
#include "platform/sdl/FrameDrawer.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/SdlTextures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct Pixel {
    int r, g, b;
};

class TextRimTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 400, kHeight = 640; // half the design frame: 0.5 window px per canvas px

    void SetUp() override { open(kWidth, kHeight); }
    void open(int width, int height) {
        width_ = width;
        height_ = height;
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
        textures_ = std::make_unique<TextureCache>(renderer_, nullptr);
        texts_ = std::make_unique<TextRenderer>(renderer_, nullptr);
        std::string error;
        ASSERT_TRUE(texts_->open(std::string(TEST_ASSETS) + "/fonts", error)) << error;
        drawer_ = std::make_unique<FrameDrawer>(renderer_, *textures_, *texts_);
    }
    void TearDown() override {
        drawer_.reset();
        texts_.reset();
        textures_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        renderer_ = nullptr;
        surface_ = nullptr;
    }

    /// Draws one white bold "H" of 200 text pixels at the canvas centre, with the given rim.
    void drawH(float rimPixels, Vec2 anchor = {0.5f, 0.5f}) {
        DrawList list;
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text = "H";
        item.fontPixels = 200.0f;
        item.anchor = anchor;
        item.origin = Vec2(400.0f, 640.0f);
        item.axisX = Vec2(1.0f, 0.0f);
        item.axisY = Vec2(0.0f, 1.0f);
        item.rimPixels = rimPixels;
        item.rimColor = Color(0x2B / 255.0f, 0x2D / 255.0f, 0x42 / 255.0f, 1.0f);
        list.screen.push_back(item);
        drawer_->draw(list, width_, height_);
    }
    Pixel at(int x, int y) const {
        Uint32 value = static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
        return {static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>(value & 0xFF)};
    }
    static bool isWhite(Pixel p) { return p.r > 240 && p.g > 240 && p.b > 240; }
    static bool isInk(Pixel p) {
        return std::abs(p.r - 0x2B) < 8 && std::abs(p.g - 0x2D) < 8 && std::abs(p.b - 0x42) < 8;
    }
    /// Along the middle row (the H's bar), the first and last white pixel, and the ink pixels left of it.
    struct Row {
        int firstWhite = -1, lastWhite = -1, inkBefore = 0, inkAfter = 0, ink = 0;
    };
    Row middleRow() const {
        Row row;
        int y = height_ / 2;
        for (int x = 0; x < width_; ++x) {
            Pixel p = at(x, y);
            if (isWhite(p)) {
                if (row.firstWhite < 0) row.firstWhite = x;
                row.lastWhite = x;
            } else if (isInk(p)) {
                ++row.ink;
                if (row.firstWhite < 0) ++row.inkBefore;
                else ++row.inkAfter;
            }
        }
        return row;
    }

    int width_ = 0, height_ = 0;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextRenderer> texts_;
    std::unique_ptr<FrameDrawer> drawer_;
};

TEST_F(TextRimTest, RimIsStrokedUnderTheFillWithoutMovingIt) {
    for (Vec2 anchor : {Vec2(0.5f, 0.5f), Vec2(0.0f, 0.5f), Vec2(1.0f, 0.5f)}) {
        SCOPED_TRACE(testing::Message() << "anchor " << anchor.x << "," << anchor.y);
        drawH(0.0f, anchor);
        Row plain = middleRow();
        ASSERT_GE(plain.firstWhite, 0);
        EXPECT_EQ(plain.ink, 0);

        drawH(16.0f, anchor); // 16 text px at 0.5 window px each: an 8 px ring
        Row rimmed = middleRow();
        EXPECT_NEAR(rimmed.firstWhite, plain.firstWhite, 1);
        EXPECT_NEAR(rimmed.lastWhite, plain.lastWhite, 1);
        // A solid ink ring on both outer sides of the glyph (its soft edge blends into the black).
        EXPECT_GE(rimmed.inkBefore, 6);
        EXPECT_LE(rimmed.inkBefore, 9);
        EXPECT_GE(rimmed.inkAfter, 6);
        EXPECT_LE(rimmed.inkAfter, 9);
        EXPECT_TRUE(isInk(at(rimmed.firstWhite - 4, kHeight / 2)));
        EXPECT_TRUE(isWhite(at((rimmed.firstWhite + rimmed.lastWhite) / 2, kHeight / 2)));
    }
}

TEST_F(TextRimTest, RimScalesWithTheWindow) {
    // The rim is in the text's own pixels: twice the window, twice the ring.
    drawH(16.0f);
    int halfSize = middleRow().inkBefore;
    TearDown();
    open(2 * kWidth, 2 * kHeight);
    drawH(16.0f);
    int ink = middleRow().inkBefore;
    EXPECT_NEAR(ink, 2 * halfSize, 2);
}

} // namespace
