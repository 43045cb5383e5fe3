#include "game/fifteen/PictureTileFrames.h"

#include "engine/Engine.h"
#include "engine/drawing/SpriteView.h"
#include "game/fifteen/FifteenBoard.h"

namespace Assets::scripts::Fifteen {

namespace {
// Nearer the camera than its tile: of two items of one order, the nearer is drawn last.
constexpr float kFrameLift = -0.01f;

bool isBlack(const Color& color) {
    return color.r <= 0.0f && color.g <= 0.0f && color.b <= 0.0f;
}
} // namespace

void PictureTileFrames::start() {
    if (!board) return;
    m_frame = engine().assets().sprite(art);
    m_hole = holeArt.empty() ? m_frame : engine().assets().sprite(holeArt);
    const Vec2 frameSize = m_frame->worldSize();
    for (SpriteView* tile : board->a_sr) {
        if (!tile || !tile->sprite) continue; // no board was cut (a missing picture)
        const Vec2 tileSize = tile->sprite->worldSize();
        SceneObject& edge = engine().createObject("Frame", &tile->object());
        edge.setLocalPosition({0.0f, 0.0f, kFrameLift});
        edge.setLocalScale({tileSize.x / frameSize.x, tileSize.y / frameSize.y, 1.0f});
        auto& view = edge.addComponent<SpriteView>();
        view.sprite = m_frame;
        m_edges.push_back({tile, &view});
    }
    follow();
    // After the updates and routines, where the game picks tiles and puts them down.
    engine().addFrameHook(FramePhase::Animate, this, [this] { follow(); });
}

void PictureTileFrames::follow() {
    for (const Edge& edge : m_edges) {
        edge.view->sortingLayer = edge.tile->sortingLayer;
        edge.view->sortingOrder = edge.tile->sortingOrder;
        const bool hole = edge.tile == board->m_empty && isBlack(edge.tile->color);
        edge.view->sprite = hole ? m_hole : m_frame;
    }
}

} // namespace Assets::scripts::Fifteen
