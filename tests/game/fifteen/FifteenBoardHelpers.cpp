/*
 * Plays a fifteen board in tests the way a player would, by taps on its cells. The board is read
 * from where the tile objects stand, as a list giving the cell of each tile, with the last index
 * for the empty one. That list goes to a best-first search over 4x4 boards packed into 64 bits,
 * which answers with the cells to touch in order. The touches are then made one by one, each
 * waiting for its tile to rest, because a plan made once holds only while the board follows it.
 */
#include "FifteenBoardHelpers.h"

#include "engine/Engine.h"
#include "game/scenes/SceneTable.h"
#include "engine/core/SceneObject.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteView.h"
#include "game/fifteen/FifteenBoard.h"
#include "game/scenes/MainCameraBuilder.h"
#include "game/scenes/NumberFifteenScene.h"
#include "game/scenes/PictureFifteenScene.h"
#include "game/scenes/SoundPlayerBuilder.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <queue>
#include <unordered_map>

namespace fifteen_test {

SceneList fifteenScenes() {
    SceneList scenes;
    scenes.add({0, {"Boot"}, [](Engine& engine) {
                    buildSoundPlayer(engine);
                    buildMainCamera(engine);
                }});
    scenes.add({1, {"Main", "main"}, [](Engine& engine) { buildMainCamera(engine); }});
    scenes.add({5, {"15"}, buildNumberFifteenScene});
    scenes.add({7, {"Picture"}, buildPictureFifteenScene});
    return scenes;
}

// The clock always answers 2024, so whatever the scene draws from it is the same on each run.
FifteenScene::FifteenScene(int scene) : SceneFixture(fifteenScenes(), 1) {
    resetRunState();
    engine().setClock([] { return 2024; });
    frames(1);
    engine().loadScene(scene);
    frames(2);
}

FifteenScene::~FifteenScene() {
    resetRunState();
}

void touchCell(SceneFixture& fixture, fifteen::FifteenBoard& game, int cell) {
    std::vector<int> cellOf = readBoard(game.tiles, game.homeCells);
    int tile = -1;
    for (std::size_t t = 0; t < cellOf.size(); ++t)
        if (cellOf[t] == cell) tile = static_cast<int>(t);
    // A tile that has just arrived may still be growing back; wait for it to rest (or to be away).
    auto resting = [&] {
        // Read afresh on each call, since tiles move while frames run; a tile counts as resting at
        // full scale, within 1e-4.
        std::vector<int> now = readBoard(game.tiles, game.homeCells);
        for (std::size_t t = 0; t < now.size(); ++t)
            if (now[t] == cell) {
                Vec3 scale = game.tiles[t]->object().localScale();
                return glm::distance(scale, Vec3(1.0f)) < 1e-4f;
            }
        return false;
    };
    if (tile < 0 || !resting()) {
        // A failed assertion returns from this function before the tap, but the caller's loop goes
        // on to its next touch.
        ASSERT_TRUE(fixture.runUntil(resting, 5.0)) << "no tile rests on cell " << cell;
    }
    Vec3 at = game.homeCells[cell];
    fixture.tap(at.x, at.y);
}

// Leaves the last `keep` touches unmade and returns them: of 20 touches with keep 3, 17 are made
// and 3 come back. The board must not be solved already, as that also gives an empty plan and
// fails the check.
std::vector<int> solveByTouches(SceneFixture& fixture, fifteen::FifteenBoard& game, int keep) {
    std::vector<int> touches = solve(readBoard(game.tiles, game.homeCells));
    EXPECT_FALSE(touches.empty()) << "no solution found";
    std::size_t made = touches.size() > static_cast<std::size_t>(keep) ? touches.size() - keep : 0;
    for (std::size_t i = 0; i < made; ++i)
        touchCell(fixture, game, touches[i]);
    return std::vector<int>(touches.begin() + static_cast<long>(made), touches.end());
}

std::string arrowInto(const fifteen::FifteenBoard& game, int cell) {
    Vec3 from = game.homeCells.at(static_cast<std::size_t>(cell)), to = game.emptyTile->object().position();
    // The arrow points the way the tile would slide, along the longer axis towards the empty
    // place; y grows upwards.
    if (std::fabs(to.x - from.x) > std::fabs(to.y - from.y)) return to.x > from.x ? "Right" : "Left";
    return to.y > from.y ? "Up" : "Down";
}

void addCamera(Engine& engine) {
    SceneObject& camera = engine.createObject("Main Camera");
    camera.tag = "MainCamera";
    camera.setPosition({0.0f, 0.0f, -10.0f});
    camera.addComponent<Camera>();
}

std::vector<int> readBoard(const std::vector<SpriteView*>& tiles, const std::vector<Vec3>& homes) {
    std::vector<int> cellOf(tiles.size(), -1);
    for (std::size_t t = 0; t < tiles.size(); ++t) {
        Vec3 at = tiles[t]->object().position();
        for (std::size_t c = 0; c < homes.size(); ++c) {
            Vec3 d = at - homes[c];
            // Within 1e-5 units of a home; a tile between cells keeps -1.
            if (glm::dot(d, d) < 1e-10f) cellOf[t] = static_cast<int>(c);
        }
    }
    return cellOf;
}

// Needs every tile on a cell, as -1 would index out of range. Sliding a tile up or down passes
// three others and flips the parity of the inversions, just as the empty row changes. With tile 11
// in cell 15 and the empty one in cell 11 there are 3 inversions and the empty row is 2, so 1 ==
// 1: solvable.
bool solvableByInversions(const std::vector<int>& cellOf) {
    const int empty = static_cast<int>(cellOf.size()) - 1;
    std::vector<int> tileIn(cellOf.size());
    for (std::size_t t = 0; t < cellOf.size(); ++t)
        tileIn[cellOf[t]] = static_cast<int>(t);
    int inversions = 0;
    for (std::size_t a = 0; a < tileIn.size(); ++a)
        for (std::size_t b = a + 1; b < tileIn.size(); ++b)
            if (tileIn[a] != empty && tileIn[b] != empty && tileIn[a] > tileIn[b]) ++inversions;
    int emptyRow = cellOf[empty] / 4;
    return inversions % 2 == (3 - emptyRow) % 2;
}

namespace {

using State = std::uint64_t; // nibble c holds the tile in cell c

int tileAt(State s, int cell) {
    return static_cast<int>((s >> (4 * cell)) & 0xF);
}

State withTile(State s, int cell, int tile) {
    // The nibble is cleared before the new tile is put in; State is widened first because cell 15
    // shifts by 60 bits.
    return (s & ~(State(0xF) << (4 * cell))) | (State(tile) << (4 * cell));
}

int distance(State s) {
    int total = 0;
    for (int c = 0; c < 16; ++c) {
        int t = tileAt(s, c);
        // The empty tile is left out, so one move changes the sum by exactly 1.
        if (t == 15) continue;
        total += std::abs(c / 4 - t / 4) + std::abs(c % 4 - t % 4);
    }
    return total;
}

int emptyCell(State s) {
    for (int c = 0; c < 16; ++c)
        if (tileAt(s, c) == 15) return c;
    return -1;
}

} // namespace

std::vector<int> solve(const std::vector<int>& cellOf) {
    State start = 0;
    for (int t = 0; t < 16; ++t)
        start = withTile(start, cellOf[t], t);
    State goal = 0;
    for (int c = 0; c < 16; ++c)
        goal = withTile(goal, c, c);

    struct Node {
        int priority;
        int steps;
        State state;
        // Reversed, because priority_queue pops the greatest and the lowest priority must come
        // first.
        bool operator<(const Node& other) const { return priority > other.priority; }
    };
    struct Came {
        State from;
        int touched;
        int steps;
    };
    std::priority_queue<Node> open;
    std::unordered_map<State, Came> came;
    came[start] = {start, -1, 0};
    // Weighting the distance by 3 favours boards near the goal: from distance 20 the priority is
    // 60, and a good move makes it 1 + 57 = 58. The path found may not be the shortest.
    open.push({3 * distance(start), 0, start});
    while (!open.empty() && came.size() < 4'000'000) {
        Node node = open.top();
        open.pop();
        if (node.state == goal) break;
        // A board reached again in fewer steps is pushed anew; its older, longer entry is dropped
        // here.
        if (node.steps > came[node.state].steps) continue;
        int e = emptyCell(node.state);
        const int dr[4] = {-1, 1, 0, 0}, dc[4] = {0, 0, -1, 1};
        for (int d = 0; d < 4; ++d) {
            int r = e / 4 + dr[d], c = e % 4 + dc[d];
            if (r < 0 || r > 3 || c < 0 || c > 3) continue;
            int cell = r * 4 + c;
            State next = withTile(withTile(node.state, e, tileAt(node.state, cell)), cell, 15);
            int steps = node.steps + 1;
            auto found = came.find(next);
            if (found != came.end() && found->second.steps <= steps) continue;
            came[next] = {node.state, cell, steps};
            open.push({steps + 3 * distance(next), steps, next});
        }
    }
    // Empty when the search ran out of boards or hit its limit before reaching the goal.
    if (!came.count(goal)) return {};
    std::vector<int> touches;
    // Walks back from the goal, so each touch goes in at the front; the start's -1 is never
    // included.
    for (State at = goal; at != start; at = came[at].from)
        touches.insert(touches.begin(), came[at].touched);
    return touches;
}

} // namespace fifteen_test
