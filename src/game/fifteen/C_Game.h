// The picture fifteen game: as the scene starts, the picture `sp` is cut into 4 x 4 tiles laid over it
// and shuffled; the top-right piece is the empty tile, drawn black. Slides bring the picture back; at
// the win the black piece shows its part of the picture and touches and keys are read no more.
#pragma once

#include "engine/drawing/Image.h"
#include "game/fifteen/FifteenBoard.h"

class RecordBadge;

namespace Assets::scripts::Fifteen {

class C_Game final : public FifteenBoard {
  public:
    static int n;  ///< columns
    static int m;  ///< rows
    static int nm; ///< cells, set as the scene starts

    const Image* sp = nullptr; ///< the picture to cut
    bool _go = true;           ///< input read this visit; off after the win
    RecordBadge* recordBadge = nullptr; ///< "New record!" between the title and the solved board

    void start() override;
    void update() override;
    bool f_Win() override;

  protected:
    double m_StartedAt = 0.0; ///< when the board was dealt, for the solve's time
    void f_Escape() override;
    bool readsMoves() const override { return _go; }
    void f_MoveEnded(bool won) override;
};

} // namespace Assets::scripts::Fifteen
