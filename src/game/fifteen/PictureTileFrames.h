// Dresses the picture game's tiles once they are cut: each gets a rounded frame drawn over its edge, so
// neighbouring pieces of one picture read as separate tiles (a kite tile no longer melts into the sky).
// Put it on the game's object after the game, so it starts after the board is built.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Assets::scripts::Fifteen {

class FifteenBoard;

class PictureTileFrames final : public Component {
  public:
    FifteenBoard* board = nullptr;
    std::string art; ///< the frame, drawn at each tile's own size

    void start() override;
};

} // namespace Assets::scripts::Fifteen
