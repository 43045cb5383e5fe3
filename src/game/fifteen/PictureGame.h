// The picture fifteen game: as the scene starts, the picture `picture` is cut into 4 x 4 tiles laid over it
// and shuffled; the top-right piece is the empty tile, drawn black. Slides bring the picture back; at
// the win the black piece shows its part of the picture and touches and keys are read no more.
#pragma once

#include "engine/drawing/Image.h"
#include "game/fifteen/FifteenBoard.h"

class RecordBadge;

namespace fifteen {

class PictureGame final : public FifteenBoard {
  public:
    static int columns;  ///< columns
    static int rows;  ///< rows
    static int cells; ///< cells, set as the scene starts

    const Image* picture = nullptr; ///< the picture to cut
    bool acceptsInput = true;           ///< input read this visit; off after the win
    RecordBadge* recordBadge = nullptr; ///< "New record!" between the title and the solved board

    void start() override;
    void update() override;
    bool checkWin() override;

  protected:
    double dealtAt_ = 0.0; ///< when the board was dealt, for the solve's time
    void onEscape() override;
    bool readsMoves() const override { return acceptsInput; }
    void onMoveEnded(bool won) override;
};

} // namespace fifteen
