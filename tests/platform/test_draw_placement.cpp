// Where both backends put a draw list's items: quads, text blocks with their rims, the part of a
// texture a sprite shows, the colour channels, and when art is rasterised again for a new density.
#include "platform/common/ArtDensity.h"
#include "platform/common/DrawPlacement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

} // namespace

TEST(DrawPlacement, ColoursAreClampedAndRoundedToBytes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float value;
        std::uint8_t byte;
    };
    const Case cases[] = {{0.0f, 0}, {1.0f, 255}, {0.5f, 128}, {0.169f, 43}, {-0.2f, 0}, {1.7f, 255}, {nan, 0},
                          {std::numeric_limits<float>::infinity(), 255}};
    for (const Case& c : cases) {
        Rgba8 rgba = toRgba8(Color(c.value, 0.0f, 1.0f, c.value));
        EXPECT_EQ(rgba.r, c.byte) << c.value;
        EXPECT_EQ(rgba.a, c.byte) << c.value;
        EXPECT_EQ(rgba.b, 255);
    }
    // Packed in memory order r, g, b, a on a little-endian machine, as the browser's vertices take it.
    EXPECT_EQ(packRgba8({0x11, 0x22, 0x33, 0x44}), 0x44332211u);
}

TEST(DrawPlacement, ASpriteShowsItsRectangleOfTheImageOrOfItsAtlasSlot) {
    Image image;
    image.width = 200;
    image.height = 100;
    // The right half, the lower 40 pixels (sprite rectangles count from the bottom-left).
    const PixelRect source{100.0f, 0.0f, 100.0f, 40.0f};
    TextureArea whole = spriteTextureArea(image, source, {0.0f, 0.0f, 1.0f, 1.0f}, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(whole.u0, 0.5f);
    EXPECT_FLOAT_EQ(whole.u1, 1.0f);
    EXPECT_FLOAT_EQ(whole.vTop, 0.6f); // texture rows count from the top
    EXPECT_FLOAT_EQ(whole.vBottom, 1.0f);

    // The image drawn at twice its size into a 1024 x 512 atlas, at 100, 50.
    TextureArea slot = spriteTextureArea(image, source, {100.0f, 50.0f, 400.0f, 200.0f}, 1024.0f, 512.0f);
    EXPECT_FLOAT_EQ(slot.u0, 300.0f / 1024.0f);
    EXPECT_FLOAT_EQ(slot.u1, 500.0f / 1024.0f);
    EXPECT_FLOAT_EQ(slot.vTop, 170.0f / 512.0f);
    EXPECT_FLOAT_EQ(slot.vBottom, 250.0f / 512.0f);
}

TEST(DrawPlacement, ATextBlockSitsByItsAnchorAndItsRimReachesPastIt) {
    Letterbox box = fitDesignFrame(400, 640); // half the design frame: one canvas pixel, half a window pixel
    PixelMapping canvas = PixelMapping::canvas(box);
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.origin = {400.0f, 640.0f};
    item.axisX = {1.0f, 0.0f};
    item.axisY = {0.0f, 1.0f};
    item.anchor = {0.5f, 0.5f};
    EXPECT_FLOAT_EQ(textScreenScale(item, canvas), 0.5f);

    Quad fill = textBlockCorners(item, canvas, 100.0f, 40.0f);
    expectNear(fill[3], {175.0f, 310.0f}, "top-left");
    expectNear(fill[1], {225.0f, 330.0f}, "bottom-right");
    expectNear(fill[0], {175.0f, 330.0f}, "bottom-left");
    expectNear(fill[2], {225.0f, 310.0f}, "top-right");

    Quad rim = textBlockCorners(item, canvas, 100.0f, 40.0f, 4.0f);
    expectNear(rim[3], {173.0f, 308.0f}, "rim top-left");
    expectNear(rim[1], {227.0f, 332.0f}, "rim bottom-right");

    item.anchor = {0.0f, 1.0f}; // bottom-left at the origin
    expectNear(textBlockCorners(item, canvas, 100.0f, 40.0f)[0], {200.0f, 320.0f}, "anchored bottom-left");

    // Turned edge-on, the text still renders for its longer axis.
    item.axisX = {0.0f, 0.0f};
    EXPECT_FLOAT_EQ(textScreenScale(item, canvas), 0.5f);

    item.color = Color(1.0f, 1.0f, 1.0f, 0.5f);
    item.rimColor = Color(0.1f, 0.2f, 0.3f, 0.8f);
    Color rimColor = rimColour(item);
    EXPECT_FLOAT_EQ(rimColor.a, 0.4f); // fades with the text
    EXPECT_FLOAT_EQ(rimColor.g, 0.2f);
}

TEST(DrawPlacement, AQuadKeepsItsCornersInOrder) {
    Letterbox box = fitDesignFrame(800, 1280);
    DrawItem item;
    item.corners = {Vec2(0.0f, 1280.0f), Vec2(10.0f, 1280.0f), Vec2(10.0f, 1270.0f), Vec2(0.0f, 1270.0f)};
    Quad corners = quadCorners(item, PixelMapping::canvas(box));
    for (int i = 0; i < 4; ++i)
        expectNear(corners[i], item.corners[i], "corner");
}

TEST(ArtDensity, ArtIsDrawnAgainWhenItWouldShowBlurredOrFarTooLarge) {
    struct Case {
        float drawn, shown;
        bool again;
    };
    const Case cases[] = {
        {0.0f, 1.0f, true},   // never drawn
        {1.0f, 1.0f, false},
        {1.0f, 1.04f, false}, // a window a few pixels larger
        {1.0f, 1.06f, true},  // sharper than drawn: it would blur
        {1.0f, 0.75f, false}, // smaller: the larger copy scales down well
        {1.0f, 0.69f, true},  // far smaller: the large copy only costs memory
        {2.0f, 2.2f, true},
        {2.0f, 1.5f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(artNeedsRasterising(c.drawn, c.shown), c.again) << c.drawn << " -> " << c.shown;
}
