#include "game/memory/C_Cell.h"

#include "engine/Engine.h"
#include "engine/drawing/SpriteView.h"
#include "engine/drawing/WorldText.h"
#include "engine/picking/HitArea.h"
#include "game/common/SceneIndex.h"

#include <algorithm>
#include <charconv>

namespace {
constexpr const char* kTag = "GameItem";
constexpr float kPressSeconds = 1.0f;
// Where a jumping cell may land, world units.
constexpr float kJumpMinX = -3.0f, kJumpMaxX = 3.0f;
constexpr float kJumpMinY = -3.3f; // the top is the cell's m_JumpTop
} // namespace

void C_Cell::start() {
    msr_Renderer = getComponent<SpriteView>();
    m_StartColor = msr_Renderer ? msr_Renderer->sprite : nullptr;
    if (!AutoID) return;
    m_DefaultColor = m_StartColor;
    const std::string& name = object().name;
    int id = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (error == std::errc() && end == name.data() + name.size())
        m_IDl = id;
    else
        engine().logError("cell \"" + name + "\": AutoID needs a whole number as the object's name");
}

SpriteView* C_Cell::renderer() {
    if (!msr_Renderer) msr_Renderer = getComponent<SpriteView>();
    return msr_Renderer;
}

void C_Cell::f_SetActive(bool isTrue) {
    if (SpriteView* view = renderer()) view->sprite = isTrue ? Circle_True : Circle_False;
    startRoutine(c_Press());
}

Routine C_Cell::c_Press() {
    co_await seconds(kPressSeconds);
    if (SpriteView* view = renderer()) view->sprite = m_StartColor;
}

void C_Cell::f_SpriterendererSwitch(bool stance) {
    engine().log(std::string("render  ") + (stance ? "True" : "False"));
    if (SpriteView* view = renderer()) view->setEnabled(stance);
}

void C_Cell::f_SetText(const std::string& text) {
    if (m_Count) m_Count->text = text;
}

void C_Cell::SetLaghtDarkCell(bool stance) {
    if (SpriteView* view = renderer()) view->sprite = stance ? Circle_True : Circle_False;
}

void C_Cell::f_SetDefault() {
    if (SpriteView* view = renderer()) view->sprite = m_DefaultColor;
}

void C_Cell::f_Destroy() {
    object().destroy();
}

void C_Cell::onTriggerEnter(HitArea& other) {
    engine().log("triger");
    if (other.object().tag != kTag || engine().sceneIndex() != scene::Numbers || !m_canReplace) return;
    f_Jump();
}

void C_Cell::f_Jump() {
    engine().log("replace");
    Random& random = engine().random();
    float x = random.range(kJumpMinX, kJumpMaxX);
    float y = random.range(kJumpMinY, std::max(kJumpMinY, m_JumpTop));
    object().setPosition({x, y, 0.0f});
}

void C_Cell::update() {
    // A contact is reported only as it begins: a cell that jumps back onto the same cell, or that a
    // swapped cell reaches again right after a jump, gets no new one. So a cell that may jump also
    // checks every frame that it lies free; one that overlaps a cell for a second frame in a row
    // (no contact moved it) jumps on until it does.
    if (!m_canReplace || engine().sceneIndex() != scene::Numbers) return;
    const bool overlapping = f_OverlapsCell();
    if (overlapping && m_WasOverlapping) f_Jump();
    m_WasOverlapping = overlapping;
}

bool C_Cell::f_OverlapsCell() const {
    const HitArea* own = getComponent<HitArea>();
    if (!own || !own->isActiveAndEnabled()) return false;
    for (SceneObject* other : engine().findWithTag(kTag)) {
        if (other == &object() || other->destroyed() || !other->activeInHierarchy()) continue;
        const HitArea* area = other->getComponent<HitArea>();
        if (area && area->isActiveAndEnabled() && own->overlaps(*area)) return true;
    }
    return false;
}
