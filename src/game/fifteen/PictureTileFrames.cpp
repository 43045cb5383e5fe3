#include "game/fifteen/PictureTileFrames.h"

#include "engine/Engine.h"
#include "engine/drawing/SpriteView.h"
#include "game/fifteen/FifteenBoard.h"

namespace Assets::scripts::Fifteen {

void PictureTileFrames::start() {
    if (!board) return;
    SpritePtr frame = engine().assets().sprite(art);
    const Vec2 frameSize = frame->worldSize();
    for (SpriteView* tile : board->a_sr) {
        if (!tile || !tile->sprite) continue; // no board was cut (a missing picture)
        const Vec2 tileSize = tile->sprite->worldSize();
        SceneObject& edge = engine().createObject("Frame", &tile->object());
        edge.setLocalScale({tileSize.x / frameSize.x, tileSize.y / frameSize.y, 1.0f});
        auto& view = edge.addComponent<SpriteView>();
        view.sprite = frame;
        view.sortingLayer = tile->sortingLayer;
        view.sortingOrder = tile->sortingOrder + 1; // over every tile, so a sliding tile's edge stays on top
    }
}

} // namespace Assets::scripts::Fifteen
