#include "game/fifteen/PictureTileFrames.h"

#include "engine/Engine.h"
#include "engine/drawing/SpriteView.h"
#include "game/fifteen/FifteenBoard.h"

namespace fifteen {

namespace {
// Nearer the camera than its tile: of two items of one order, the nearer is drawn last.
constexpr float kFrameLift = -0.01f;

bool isBlack(const Color& color) {
    return color.r <= 0.0f && color.g <= 0.0f && color.b <= 0.0f;
}
} // namespace

void PictureTileFrames::start() {
    if (!board) return;
    frame_ = engine().assets().sprite(art);
    hole_ = holeArt.empty() ? frame_ : engine().assets().sprite(holeArt);
    const Vec2 frameSize = frame_->worldSize();
    for (SpriteView* tile : board->tiles) {
        if (!tile || !tile->sprite) continue; // no board was cut (a missing picture)
        const Vec2 tileSize = tile->sprite->worldSize();
        SceneObject& edge = engine().createObject("Frame", &tile->object());
        edge.setLocalPosition({0.0f, 0.0f, kFrameLift});
        edge.setLocalScale({tileSize.x / frameSize.x, tileSize.y / frameSize.y, 1.0f});
        auto& view = edge.addComponent<SpriteView>();
        view.sprite = frame_;
        edges_.push_back({tile, &view});
    }
    follow();
    // After the updates and routines, where the game picks tiles and puts them down.
    engine().addFrameHook(FramePhase::Animate, this, [this] { follow(); });
}

void PictureTileFrames::follow() {
    for (const Edge& edge : edges_) {
        edge.view->sortingLayer = edge.tile->sortingLayer;
        edge.view->sortingOrder = edge.tile->sortingOrder;
        const bool hole = edge.tile == board->emptyTile && isBlack(edge.tile->color);
        edge.view->sprite = hole ? hole_ : frame_;
    }
}

} // namespace fifteen
