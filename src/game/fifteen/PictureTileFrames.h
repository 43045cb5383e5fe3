// Dresses the picture game's tiles once they are cut: each gets a rounded frame drawn over its edge, so
// neighbouring pieces of one picture read as separate tiles (a kite tile no longer melts into the sky),
// and the black hole shows a slot of the tray instead. The tiles change their sorting order as they are
// picked and put down; every frame, after the game's moves, each frame takes its tile's order again and
// stands a little nearer the camera, so it is drawn right over its own tile in every state.
// Put it on the game's object after the game, so it starts after the board is built.
#pragma once

#include "engine/core/Component.h"
#include "engine/drawing/Image.h"

#include <string>
#include <vector>

class SpriteView;

namespace fifteen {

class FifteenBoard;

class PictureTileFrames final : public Component {
  public:
    FifteenBoard* board = nullptr;
    std::string art;     ///< the frame, drawn at each tile's own size
    std::string holeArt; ///< drawn over the empty tile while it is black: a slot of the tray

    void start() override;

  private:
    struct Edge {
        SpriteView* tile;
        SpriteView* view;
    };
    /// Each frame over its tile: the tile's layer and order, and the hole's look while the hole is black.
    void follow();

    std::vector<Edge> edges_;
    SpritePtr frame_;
    SpritePtr hole_;
};

} // namespace fifteen
