#include "game/fifteen/SplitTexture.h"

#include "engine/Engine.h"
#include "engine/core/DesignFrame.h"
#include "engine/core/NumberFormat.h"
#include "engine/drawing/SpriteView.h"
#include "game/fifteen/PuzzleTile.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace fifteen {

namespace {

/// "(x, y, width, height)", in the form of the log's vectors.
std::string rectText(Vec4 rect) {
    std::string text("(");
    for (int i = 0; i < 4; ++i) {
        if (i > 0) text.append(", ");
        text.append(formatFloat(rect[i]));
    }
    text.append(")");
    return text;
}

} // namespace

SceneObject& SplitTexture::makeTile(Engine& engine, SpritePtr sprite) {
    SceneObject& tile = engine.createObject();
    auto& view = tile.addComponent<SpriteView>();
    view.sprite = std::move(sprite);
    tile.addComponent<BoxHitArea>().fitToSprite();
    tile.addComponent<PuzzleTile>();
    tile.tag = "Image_Puzzle";
    return tile;
}

std::vector<SceneObject*> SplitTexture::cut(const Image* texture, Vec2 nm, const TileHook& onTile) {
    if (!texture) throw std::invalid_argument("texture");
    Engine& engine = engine_;
    const int width = texture->width;
    const int height = texture->height;

    // The whole picture, behind the tiles.
    SceneObject& picture = engine.createObject();
    auto& pictureView = picture.addComponent<SpriteView>();
    pictureView.sprite = wholeSprite(*texture);
    picture.setPosition({0.0f, 0.0f, 1.0f});

    // Reference size: the screen, or the texture where it is narrower or lower than the screen.
    int referenceWidth = static_cast<int>(design::kWidth);
    int referenceHeight = static_cast<int>(design::kHeight);
    if (width < referenceWidth || height < referenceHeight) {
        referenceWidth = width;
        referenceHeight = height;
    }
    engine.log("ScreenWidth = " + std::to_string(referenceWidth));
    engine.log("ScreenHeight = " + std::to_string(referenceHeight));

    // Cover scale: the smallest uniform scale at which the picture covers the view.
    Vec3 bottomLeft = engine.screenToWorld({0.0f, 0.0f, 0.0f});
    Vec2 own = pictureView.sprite->worldSize();
    float cover = -2.0f * bottomLeft.y / own.y;
    if (cover < std::fabs(2.0f * bottomLeft.x / own.x)) cover = std::fabs(2.0f * bottomLeft.x / own.x);
    Camera* camera = engine.mainCamera();
    engine.log(rectText(camera ? camera->pixelRect() : Vec4(0.0f, 0.0f, design::kWidth, design::kHeight)));
    const int cx = width / 2;
    const int cy = height / 2;
    engine.log("ScreenCenter = " + formatVector(Vec2(static_cast<float>(cx), static_cast<float>(cy))));

    // Tile size in texture pixels.
    const int usableWidth = static_cast<int>(static_cast<float>(referenceWidth) * border);
    const int usableHeight = static_cast<int>(static_cast<float>(referenceHeight) * border);
    engine.log("ScreenWidth = " + std::to_string(usableWidth));
    engine.log("ScreenHeight = " + std::to_string(usableHeight));
    const int n = static_cast<int>(nm.x);
    const int m = static_cast<int>(nm.y);
    const int pieceWidth = usableWidth / n;
    const int pieceHeight = usableHeight / m;
    engine.log("pImageWidth = " + std::to_string(pieceWidth));
    engine.log("pImageHeight = " + std::to_string(pieceHeight));
    const int size = pieceWidth < pieceHeight ? pieceWidth : pieceHeight;
    engine.log("pImageWidth = " + std::to_string(size));
    engine.log("pImageHeight = " + std::to_string(size));

    picture.setLocalScale(picture.localScale() * cover);

    // The cut grid, centred on the texture.
    const int x0 = static_cast<int>(static_cast<float>(cx) - static_cast<float>(n * size) * 0.5f);
    const int y0 = static_cast<int>(static_cast<float>(cy) - static_cast<float>(m * size) * 0.5f);

    // The tiles hang under a board that carries the cover scale: a tile at local scale 1 is at rest,
    // so its unselection brings it back to the size of its cell.
    SceneObject& board = engine.createObject("PictureBoard");
    board.setLocalScale(board.localScale() * cover);

    std::vector<SceneObject*> tiles(static_cast<std::size_t>(nm.x * nm.y));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j) {
            const int k = i * m + j;
            PixelRect rect{static_cast<float>(x0 + i * size), static_cast<float>(y0 + j * size),
                           static_cast<float>(size), static_cast<float>(size)};
            SceneObject& tile = makeTile(engine, cutSprite(*texture, rect, k));
            tile.setParent(&board, false);
            tile.name = "part" + std::to_string(k);
            if (onTile) onTile(tile);
            tiles[static_cast<std::size_t>(k)] = &tile;
        }
    return tiles;
}

} // namespace fifteen
