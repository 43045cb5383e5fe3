// Lays out the boards of both fifteen games: a picture cut into tiles, or the sixteen number faces, on a
// grid around the world origin; records each tile's home cell and closed-up position; shuffles.
//
// Board arrays (n * m elements each, filled here): sprite[k] is tile k for the whole game (the last one
// is the empty tile), pos[k] the centre of its home cell, pos2[k] its closed-up position (no gaps). All
// positions are world positions with z = 0.
#pragma once

#include "engine/core/Math.h"
#include "engine/drawing/Image.h"

#include <vector>

class Engine;
class SpriteView;

class BoardLayout final {
  public:
    // Layout settings, kept for the whole run. World units.
    static float gap();           ///< gap between neighbouring tiles
    static void gap(float value); ///< a negative gap stores 0
    static float xShift();        ///< horizontal shift of the grid; every layout lowers it by gap / 2
    static void xShift(float value);
    static float yShift(); ///< vertical shift of the grid
    static void yShift(float value);

    /// The picture board: `texture` cut into n columns and m rows, tile k = column * m + row (row 0 at
    /// the bottom). Throws std::invalid_argument naming "texture" when it is missing.
    static void slice(Engine& engine, const Image* texture, int n, int m, std::vector<SpriteView*>& sprite,
                      std::vector<Vec3>& pos, std::vector<Vec3>& pos2, bool randomize);
    /// The number board: the faces under "Numbers" in a new container "PuzzlesConteiner" (handed to the
    /// number game), n rows of m, tile k = row * m + column (row 0 at the top).
    static void sliceNumber(Engine& engine, std::vector<SpriteView*>& sprite, std::vector<Vec3>& pos,
                            std::vector<Vec3>& pos2, bool randomize, int n, int m);

    /// Whether tiles standing on the cells `cellOf` (cellOf[tile] = index of its cell; the last tile is
    /// the empty one) can be brought home by slides, on a board whose cell k lies at grid
    /// (k / inner, k % inner).
    static bool solvable(const std::vector<int>& cellOf, int inner);

  private:
    /// Deals the tiles as a single cycle through every cell (so no tile stays home), drawn again with the
    /// same generator until the board can be solved.
    static void shuffle(Engine& engine, std::vector<SpriteView*>& sprite, const std::vector<Vec3>& pos,
                        int inner);
    static float first(int count, float size);

    static float gap_;
    static float xShift_;
    static float yShift_;
};
