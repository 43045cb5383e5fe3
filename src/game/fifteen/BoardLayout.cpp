/*
 * Places the tiles of a fifteen board on a grid, either cut from a picture or made one per number
 * face, and then deals them. Both layouts fill the caller's arrays in the same pass that positions
 * the tiles: gapped home cells in one, gapless cells in the other. The shuffle comes last, because
 * it moves tiles between the recorded home cells and leaves the arrays alone. A deal is kept only
 * if the parity test finds it solvable. Gap and shifts are static, so each layout starts from the
 * values the previous one left.
 */
#include "game/fifteen/BoardLayout.h"

#include "engine/Engine.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Random.h"
#include "engine/drawing/SpriteView.h"
#include "game/fifteen/FifteenNumber.h"
#include "game/fifteen/SplitTexture.h"

#include <cmath>
#include <cstdlib>
#include <string>

using fifteen::SplitTexture;

float BoardLayout::gap_ = 0.0f;
float BoardLayout::xShift_ = 0.0f;
float BoardLayout::yShift_ = 0.0f;

float BoardLayout::gap() {
    return gap_;
}
void BoardLayout::gap(float value) {
    gap_ = value < 0.0f ? 0.0f : value;
}
float BoardLayout::xShift() {
    return xShift_;
}
void BoardLayout::xShift(float value) {
    xShift_ = value;
}
float BoardLayout::yShift() {
    return yShift_;
}
void BoardLayout::yShift(float value) {
    yShift_ = value;
}

namespace {

// Measured in world units, so a scale on the tile or its parent counts. Without a hit area the
// size is zero, and the next cell is then only the gap away.
Vec3 hitSize(const SpriteView* tile) {
    auto* area = tile->object().getComponent<BoxHitArea>();
    return area ? area->worldBounds().size() : Vec3(0.0f);
}

} // namespace

/// The centre of the first of `count` cells of `size` (and gaps) laid out around 0.
float BoardLayout::first(int count, float size) {
    // The halving is integer division. With size 1 and no gap, 3 cells start at -1 and 4 cells at
    // -2 + 0.5 = -1.5.
    float start = -static_cast<float>(count / 2) * (size + gap_);
    return count % 2 == 1 ? start : size * 0.5f + start;
}

// The three arrays must already hold n * m elements: they are written by index and not grown here.
void BoardLayout::slice(Engine& engine, const Image* texture, int n, int m, std::vector<SpriteView*>& sprite,
                        std::vector<Vec3>& pos, std::vector<Vec3>& pos2, bool randomize) {
    SplitTexture cutter(engine);
    std::vector<SceneObject*> tiles = cutter.cut(texture, {static_cast<float>(n), static_cast<float>(m)}, {});
    for (std::size_t k = 0; k < tiles.size() && k < sprite.size(); ++k)
        sprite[k] = tiles[k]->getComponent<SpriteView>();

    engine.log("delta = " + formatFloat(gap_));
    xShift_ -= gap_ * 0.5f;

    Vec3 size = hitSize(sprite[0]);
    const float y0 = first(m, size.y) + yShift_;
    const float x0 = first(n, size.x) + xShift_;

    // Both walks start at the same corner, and only the first adds gaps. With size 1 and gap 0.2
    // the third cell lies 2.4 from the start in pos, but 2.0 in pos2.
    float x = x0, xClosed = x0;
    for (int i = 0; i < n; ++i) {
        float y = y0, yClosed = y0;
        Vec3 last(0.0f);
        for (int j = 0; j < m; ++j) {
            const int k = i * m + j;
            pos[k] = {x, y, 0.0f};
            sprite[k]->object().setPosition(pos[k]);
            pos2[k] = {xClosed, yClosed, 0.0f};
            last = hitSize(sprite[k]);
            y += last.y + gap_;
            yClosed += last.y;
        }
        x += last.x + gap_;
        xClosed += last.x;
    }

    // Shuffled only after pos is complete, since the deal reads its target cells from there. The
    // inner count is m because k = i * m + j.
    if (randomize) shuffle(engine, sprite, pos, m);
}

void BoardLayout::sliceNumber(Engine& engine, std::vector<SpriteView*>& sprite, std::vector<Vec3>& pos,
                              std::vector<Vec3>& pos2, bool randomize, int n, int m) {
    SceneObject& container = engine.createObject("PuzzlesConteiner");
    if (auto* game = engine.findComponent<fifteen::FifteenNumber>()) game->board = &container;

    std::vector<SpritePtr> faces = engine.assets().spritesIn("Numbers");
    engine.log(std::to_string(faces.size()));
    engine.log(std::to_string(sprite.size()));
    // Checked before faces is indexed below; faces beyond the number of tiles are left unused.
    if (faces.size() < sprite.size())
        throw AssetError("the number board needs " + std::to_string(sprite.size()) +
                         " faces under Numbers, found " + std::to_string(faces.size()));
    for (std::size_t k = 0; k < sprite.size(); ++k) {
        SceneObject& tile = SplitTexture::makeTile(engine, faces[k]);
        sprite[k] = tile.getComponent<SpriteView>();
        sprite[k]->sortingOrder = 1;
        // As children of the container, all tiles take the scale set on it below.
        tile.setParent(&container, true);
    }

    // Six tile widths across the smaller of the view's two sizes. The board is flat (depth scale 0).
    const float faceWidth = faces[0]->worldSize().x;
    // With the view centred on the origin, the bottom left corner gives half of each view size.
    // For a corner at (-3, -5) and faces 0.5 wide, the height allows 10 / 3 = 3.33 and the width 6
    // / 3 = 2, so the scale is 2.
    const Vec3 bottomLeft = engine.screenToWorld({0.0f, 0.0f, 0.0f});
    float fit = -2.0f * bottomLeft.y / (6.0f * faceWidth);
    const float across = std::fabs(2.0f * bottomLeft.x / (6.0f * faceWidth));
    if (fit > across) fit = across;
    const Vec3 scale = container.localScale();
    // Must come before the sizes are measured: the grid steps below use the scaled tiles.
    container.setLocalScale({fit * scale.x, fit * scale.y, 0.0f});

    engine.log("delta = " + formatFloat(gap_));
    xShift_ -= gap_ * 0.5f;

    // Rows from the top; the board stands one tile height above the origin, its columns centred.
    Vec3 size = hitSize(sprite[0]);
    // For a 4 x 4 board with size 1, no gap and no shift, the rows stand at 2.5, 1.5, 0.5 and
    // -0.5.
    const float rows = static_cast<float>(m / 2) * (size.y + gap_);
    const float y0 = m % 2 == 1 ? rows + yShift_ : rows + size.y * 0.5f + yShift_;
    const float x0 = first(n, size.x) + xShift_;

    float y = y0, yClosed = y0;
    for (int r = 0; r < n; ++r) {
        float x = x0, xClosed = x0;
        Vec3 last(0.0f);
        for (int c = 0; c < m; ++c) {
            const int k = r * m + c;
            pos[k] = {x, y, 0.0f};
            sprite[k]->object().setPosition(pos[k]);
            pos2[k] = {xClosed, yClosed, 0.0f};
            last = hitSize(sprite[k]);
            x += last.x + gap_;
            xClosed += last.x;
        }
        y -= last.y + gap_;
        yClosed -= last.y;
    }

    if (randomize) shuffle(engine, sprite, pos, m);
}

// Expects cellOf to be a permutation of 0 to count - 1, since each value is used as the next
// index. With inner 4 and 16 tiles in one cycle the permutation is odd (15 swaps). The empty tile
// in cell 11 is 1 step from home, so the board is solvable; in cell 0 it is 6 steps away, so it is
// not.
bool BoardLayout::solvable(const std::vector<int>& cellOf, int inner) {
    // Every slide swaps the empty tile with a neighbour: it flips the parity of the permutation and of
    // the empty tile's distance from home alike. Boards where the two agree are exactly the solvable ones.
    const int count = static_cast<int>(cellOf.size());
    std::vector<bool> seen(cellOf.size(), false);
    int cycles = 0;
    for (int start = 0; start < count; ++start) {
        if (seen[start]) continue;
        ++cycles;
        for (int at = start; !seen[at]; at = cellOf[at])
            seen[at] = true;
    }
    // A cycle of length L takes L - 1 swaps to undo, so the whole permutation takes count -
    // cycles.
    const int permutationParity = (count - cycles) % 2;
    const int empty = count - 1;
    const int cell = cellOf[empty];
    const int distance = std::abs(cell / inner - empty / inner) + std::abs(cell % inner - empty % inner);
    return permutationParity == distance % 2;
}

void BoardLayout::shuffle(Engine& engine, std::vector<SpriteView*>& sprite, const std::vector<Vec3>& pos,
                          int inner) {
    // A single cycle through all cells moves every tile off its home cell, but about half of such
    // deals cannot be solved: deal again with the same generator until one can.
    Random generator(static_cast<std::uint64_t>(engine.clockTicks()));
    const int count = static_cast<int>(sprite.size());
    std::vector<int> cellOf(sprite.size());
    do {
        // Each deal restarts from the solved order. Shuffling on from a rejected deal could bring
        // tiles back to their home cells.
        for (int k = 0; k < count; ++k)
            cellOf[k] = k;
        for (int i = count - 1; i >= 0; --i) {
            engine.log("RANDOM");
            const int j = generator.range(0, i);
            engine.log(std::to_string(j));
            std::swap(cellOf[i], cellOf[j]);
        }
    } while (!solvable(cellOf, inner));
    // Only the objects move. The order of sprite and the cells in pos stay as they are, so tile k
    // can still be compared with pos[k] to detect the win.
    for (int k = 0; k < count; ++k)
        sprite[k]->object().setPosition(pos[cellOf[k]]);
}
