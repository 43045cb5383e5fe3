#include "game/memory/MemoryCell.h"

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
constexpr float kJumpMinY = -3.3f; // the top is the cell's jumpTop
} // namespace

void MemoryCell::start() {
    view_ = getComponent<SpriteView>();
    startSprite_ = view_ ? view_->sprite : nullptr;
    if (!idFromName) return;
    defaultSprite_ = startSprite_;
    const std::string& name = object().name;
    int id = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (error == std::errc() && end == name.data() + name.size())
        itemId = id;
    else
        engine().logError("cell \"" + name + "\": idFromName needs a whole number as the object's name");
}

SpriteView* MemoryCell::renderer() {
    if (!view_) view_ = getComponent<SpriteView>();
    return view_;
}

void MemoryCell::flash(bool isTrue) {
    if (SpriteView* view = renderer()) view->sprite = isTrue ? lightSprite : darkSprite;
    startRoutine(restoreLater());
}

Routine MemoryCell::restoreLater() {
    co_await seconds(kPressSeconds);
    if (SpriteView* view = renderer()) view->sprite = startSprite_;
}

void MemoryCell::showSprite(bool stance) {
    engine().log(std::string("render  ") + (stance ? "True" : "False"));
    if (SpriteView* view = renderer()) view->setEnabled(stance);
}

void MemoryCell::setText(const std::string& text) {
    if (numberText) numberText->text = text;
}

void MemoryCell::setLight(bool stance) {
    if (SpriteView* view = renderer()) view->sprite = stance ? lightSprite : darkSprite;
}

void MemoryCell::showDefault() {
    if (SpriteView* view = renderer()) view->sprite = defaultSprite_;
}

void MemoryCell::removeFromBoard() {
    object().destroy();
}

void MemoryCell::onTriggerEnter(HitArea& other) {
    engine().log("triger");
    if (other.object().tag != kTag || engine().sceneIndex() != scene::Numbers || !mayJump) return;
    jump();
}

void MemoryCell::jump() {
    engine().log("replace");
    Random& random = engine().random();
    float x = random.range(kJumpMinX, kJumpMaxX);
    float y = random.range(kJumpMinY, std::max(kJumpMinY, jumpTop));
    object().setPosition({x, y, 0.0f});
}

void MemoryCell::update() {
    // A contact is reported only as it begins: a cell that jumps back onto the same cell, or that a
    // swapped cell reaches again right after a jump, gets no new one. So a cell that may jump also
    // checks every frame that it lies free; one that overlaps a cell for a second frame in a row
    // (no contact moved it) jumps on until it does.
    if (!mayJump || engine().sceneIndex() != scene::Numbers) return;
    const bool overlapping = overlapsCell();
    if (overlapping && wasOverlapping_) jump();
    wasOverlapping_ = overlapping;
}

bool MemoryCell::overlapsCell() const {
    const HitArea* own = getComponent<HitArea>();
    if (!own || !own->isActiveAndEnabled()) return false;
    for (SceneObject* other : engine().findWithTag(kTag)) {
        if (other == &object() || other->destroyed() || !other->activeInHierarchy()) continue;
        const HitArea* area = other->getComponent<HitArea>();
        if (area && area->isActiveAndEnabled() && own->overlaps(*area)) return true;
    }
    return false;
}
