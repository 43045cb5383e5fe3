// Helpers for the fifteen-puzzle tests: reading a board off the tiles' positions, an independent
// solvability test, a small solver, and a component that runs a step inside a frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "support/SceneFixture.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class Engine;
class SceneFixture;
class SceneList;
class SpriteView;

namespace fifteen {
class FifteenBoard;
}

namespace fifteen_test {

/// Runs `step` in its update and forgets it (so the step runs inside a frame, as a game's would).
class InFrame final : public Component {
  public:
    std::function<void()> step;
    void update() override {
        if (step) std::exchange(step, {})();
    }
};

/// Scene 0: the sound player and a camera; scene 1 ("Main"): an empty menu; 5 and 7: the game's own
/// fifteen scenes.
SceneList fifteenScenes();

/// One of the game's own fifteen scenes (5 numbers, 7 picture), entered from the sound player's scene,
/// with the clock that seeds the shuffle fixed.
class FifteenScene : public SceneFixture {
  public:
    explicit FifteenScene(int scene);
    ~FifteenScene() override;
};


/// Taps the tile standing on `cell` (a home cell of the board), once it rests there at full size.
void touchCell(SceneFixture& fixture, fifteen::FifteenBoard& game, int cell);

/// Solves the game's board by touches, leaving the last `keep` moves undone; returns those moves' cells
/// (the moves made are all the others).
std::vector<int> solveByTouches(SceneFixture& fixture, fifteen::FifteenBoard& game,
                                int keep = 0);

/// The arrow ("Up", "Down", "Left", "Right") that slides the tile on `cell` into the gap.
std::string arrowInto(const fifteen::FifteenBoard& game, int cell);

/// The games' camera: tagged "MainCamera", at (0, 0, -10), fitted to the design frame.
void addCamera(Engine& engine);

/// cellOf[tile] = the home cell the tile stands on; -1 where a tile is on no cell.
std::vector<int> readBoard(const std::vector<SpriteView*>& tiles, const std::vector<Vec3>& homes);

/// The classic inversion rule, on cells numbered so that cell k lies at grid (k / 4, k % 4) of a 4 x 4
/// board and the empty tile (the last) belongs in cell 15: solvable exactly when the inversions of the
/// numbered tiles read in cell order have the parity of the empty tile's grid row distance from row 3.
bool solvableByInversions(const std::vector<int>& cellOf);

/// Cells to touch, in order, to bring every tile home (a weighted best-first search over slides);
/// empty when no solution was found.
std::vector<int> solve(const std::vector<int>& cellOf);

} // namespace fifteen_test
