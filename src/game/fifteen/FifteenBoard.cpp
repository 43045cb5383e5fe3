/*
 * Carries a move from the touch to the win test. An accepted touch puts the empty tile on the
 * touched tile's cell at once, while the touched tile slides there over several frames in GoTo,
 * which then calls f_Win and f_MoveEnded. Emty must run once the tiles are laid out, since it sets
 * the gap, its reach and the component without which f_Click refuses every move.
 */
#include "game/fifteen/FifteenBoard.h"

#include "engine/Engine.h"
#include "engine/drawing/SpriteView.h"
#include "game/fifteen/C_PuzzleElement.h"

#include <algorithm>
#include <cmath>

namespace Assets::scripts::Fifteen {

namespace {
constexpr float kPickDistance = 500.0f;
constexpr float kReachMargin = 0.11f; // world units beyond one tile
constexpr float kArrival = 0.1f;      // world units: closer than this, the tile is set on its cell
constexpr float kSlideRate = 10.0f;   // share of the remaining way a second
constexpr float kSameCell = 1e-10f;   // squared world units
} // namespace

void FifteenBoard::Emty() {
    m_empty = a_sr.back();
    SceneObject& tile = m_empty->object();
    Vec3 size = tile.getComponent<BoxHitArea>()->worldBounds().size();
    // Tiles 1 wide give a reach of 1.11, so a neighbour 1.05 away counts and a tile two cells off
    // does not. A layout gap of 0.11 or more would put neighbours out of reach.
    m_radius = std::max(size.x, size.y) + kReachMargin;
    // The new tag keeps f_Click from taking the gap itself as a touched tile.
    tile.tag = "Empty";
    m_image = tile.getComponent<C_PuzzleElement>();
}

void FifteenBoard::f_Click() {
    const InputFrame& input = engine().input();
    if (input.backDown) f_Escape();
    if (!input.pointerDown) return;
    m_RaycastHit = engine().pick(input.pointer, kPickDistance);
    if (!m_RaycastHit || m_RaycastHit->object().tag != "Image_Puzzle") return;
    m_temp = m_RaycastHit->object().getComponent<C_PuzzleElement>();
    if (m_temp && m_image && !f_IsMoving(m_temp) && f_Chrck()) {
        f_MoveAccepted();
        m_temp->f_Select();
        m_image->f_Select();
        f_Swap();
        m_image->f_UnSelect();
    }
    m_temp = nullptr;
}

bool FifteenBoard::f_Chrck() const {
    Vec3 e = m_empty->object().position();
    Vec3 t = m_temp->object().position();
    if (!(std::fabs(e.x - t.x) < m_radius && std::fabs(e.y - t.y) < m_radius)) return false;
    // Exactly one axis must match, which refuses diagonals. The exact comparison relies on GoTo
    // ending on the cell's own position.
    return (e.x == t.x && e.y != t.y) || (e.y == t.y && e.x != t.x);
}

void FifteenBoard::f_Swap() {
    // Read before the empty tile jumps, or the slide's target would be lost.
    Vec3 gap = m_empty->object().position();
    m_empty->object().setPosition(m_temp->object().position());
    m_moving.push_back(m_temp);
    startRoutine(GoTo(gap, m_temp));
}

Routine FifteenBoard::GoTo(Vec3 m_posOnStart, C_PuzzleElement* m_temp) {
    SceneObject& tile = m_temp->object();
    // Each step covers a share of what is left: at 60 frames a second a way of 1 shrinks to 0.83,
    // then 0.69.
    while (glm::distance(m_posOnStart, tile.position()) > kArrival) {
        tile.setPosition(math::lerp(tile.position(), m_posOnStart, kSlideRate * deltaTime()));
        co_await nextFrame();
    }
    // Must precede f_Win, whose tolerance of 0.00001 units is far tighter than kArrival.
    tile.setPosition(m_posOnStart);
    m_moving.erase(std::remove(m_moving.begin(), m_moving.end(), m_temp), m_moving.end());
    m_temp->f_UnSelect();
    f_MoveEnded(f_Win());
}

bool FifteenBoard::f_IsMoving(const C_PuzzleElement* tile) const {
    return std::find(m_moving.begin(), m_moving.end(), tile) != m_moving.end();
}

bool FifteenBoard::f_AllHome() const {
    for (std::size_t k = 0; k < a_sr.size(); ++k) {
        Vec3 away = a_sr[k]->object().position() - m_toWin[k];
        if (!(glm::dot(away, away) < kSameCell)) return false;
    }
    return true;
}

// A single step of at most 1 world unit for each tile, not an animation.
void FifteenBoard::MoveToCenter() {
    for (std::size_t k = 0; k < a_sr.size(); ++k) {
        SceneObject& tile = a_sr[k]->object();
        tile.setPosition(math::moveTowards(tile.position(), m_toStart[k], 1.0f));
    }
}

} // namespace Assets::scripts::Fifteen
