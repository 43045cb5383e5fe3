/*
 * Turns key and pad input into pointer presses, back presses and moves of a focus, and draws a
 * ring around what is focused. Each frame's input passes through apply(), which may press at the
 * focused control, ask the arrow handlers, step a slider or move the focus. refresh() then checks
 * that the focused control can still be reached and picks another if not. The press state outlives
 * the frame, since the release comes with a later key event. A component must be passed to
 * forget() before it is destroyed, because the focus and the handlers hold plain pointers.
 */
#include "engine/focus/KeyFocus.h"

#include "engine/Engine.h"
#include "engine/drawing/ChangeHash.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/WorldText.h"
#include "engine/focus/SpokenName.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

constexpr float kRingGap = 6.0f;   // canvas pixels between the control's bounds and the ring
constexpr float kRingWidth = 6.0f; // canvas pixels

// Leaves out shift and down, so a key pressed with Shift still matches its release after Shift has
// been let go.
bool sameKey(const KeyInput& a, const KeyInput& b) { return a.key == b.key && a.pad == b.pad; }

// Screen directions with y up; an empty result also tells apply() that the action is not an arrow.
std::optional<Vec2> directionOf(KeyAction action) {
    switch (action) {
    case KeyAction::Up: return Vec2{0.0f, 1.0f};
    case KeyAction::Down: return Vec2{0.0f, -1.0f};
    case KeyAction::Left: return Vec2{-1.0f, 0.0f};
    case KeyAction::Right: return Vec2{1.0f, 0.0f};
    default: return std::nullopt;
    }
}

/// What a screen reader says for a control: its spoken name, its caption or the text on it, else its
/// object's name.
std::string spokenName(const SceneObject& object) {
    // A SpokenName with text wins over whatever the object shows.
    if (auto* spoken = object.getComponent<SpokenName>(); spoken && !spoken->text.empty()) return spoken->text;
    for (const auto& component : object.components()) {
        if (auto* label = dynamic_cast<const TextLabel*>(component.get()); label && !label->text.empty())
            return label->text;
        if (auto* text = dynamic_cast<const WorldText*>(component.get()); text && !text->text.empty())
            return text->text;
    }
    // Searches the active children depth first. A child that returns its own object name has found
    // no text, so the search goes on to the next one.
    for (const SceneObject* child : object.children()) {
        if (!child->activeInHierarchy()) continue;
        std::string name = spokenName(*child);
        if (name != child->name) return name;
    }
    return object.name;
}

void addQuad(DrawList& list, Vec2 topLeft, Vec2 bottomRight, Color color) {
    DrawItem item;
    item.color = color;
    // Corners bottom-left, bottom-right, top-right, top-left, in canvas pixels (y down).
    item.corners = {Vec2{topLeft.x, bottomRight.y}, bottomRight, Vec2{bottomRight.x, topLeft.y}, topLeft};
    list.screen.push_back(item);
}

} // namespace

// Works on a copy of the input, so whatever is not changed here passes through. The order of the
// checks matters: releases come first, then back, then the one-press rule, and only then presses
// and moves.
InputFrame KeyFocus::apply(const InputFrame& input) {
    InputFrame frame = input;
    if (input.pointerDown && !pressKey_) ringShown_ = false; // a touch: the ring goes, as a browser's does
    if (pressKey_) { // a key's press holds the pointer where it went down
        frame.pointerHeld = true;
        frame.pointer = pressPoint_;
    }
    const KeyInput& key = input.key;
    if (!key.any()) return frame;
    recordKey(key);
    if (!key.down) {
        // Only the key that began the press ends it; the release of another key is just recorded.
        // The pointer was set to the press point above, so down and up land on the same spot even
        // if the control has moved.
        if (pressKey_ && sameKey(key, *pressKey_)) {
            frame.pointerUp = true;
            frame.pointerHeld = false;
            pressKey_.reset();
        }
        return frame;
    }
    ringShown_ = true;
    const KeyAction action = actionOf(key);
    // Tested before the one-press rule, so back works while a press is held.
    if (action == KeyAction::Back) {
        frame.backDown = true;
        return frame;
    }
    if (pressKey_ || input.pointerHeld || input.pointerDown) return frame; // one press at a time
    if (action == KeyAction::Press) {
        std::vector<FocusTarget> targets = findFocusTargets(engine_);
        if (const FocusTarget* target = findCurrent(targets)) pressAt(frame, key, target->centre);
        else if (!targets.empty()) focusOn(targets.front()); // the first key shows where the focus is
        return frame;
    }
    if (directionOf(action)) {
        // Handlers come before the slider and the focus. A taken arrow ends here even when it
        // presses nothing.
        if (std::optional<ArrowAnswer> answer = askHandlers(action)) {
            if (answer->pressAt) pressAt(frame, key, *answer->pressAt);
            return frame;
        }
        // A slider that does not take the step returns false, and the arrow moves the focus
        // instead.
        if (stepSlider(action)) return frame;
    }
    moveFocus(action, findFocusTargets(engine_));
    return frame;
}

void KeyFocus::recordKey(const KeyInput& key) {
    nlohmann::ordered_json event;
    if (key.pad != PadButton::None) {
        event = {{"type", "pad"}, {"button", keyName(key)}};
    } else {
        event = {{"type", "key"}, {"key", (key.shift ? "Shift+" : "") + keyName(key)}};
    }
    event["down"] = key.down;
    engine_.record(std::move(event));
}

// Remembers the key and the point, so that later frames keep the pointer held there until apply()
// sees the same key come up.
void KeyFocus::pressAt(InputFrame& frame, const KeyInput& key, Vec2 point) {
    frame.pointerDown = true;
    frame.pointerHeld = true;
    frame.pointer = point;
    pressKey_ = key;
    pressPoint_ = point;
}

// The result points into `targets`, so it lasts no longer than that vector. A focused control that
// is no longer a target gives nullptr.
const FocusTarget* KeyFocus::findCurrent(const std::vector<FocusTarget>& targets) const {
    if (!focused_) return nullptr;
    auto it = std::find_if(targets.begin(), targets.end(), [&](const FocusTarget& t) { return t.control == focused_; });
    return it == targets.end() ? nullptr : &*it;
}

void KeyFocus::moveFocus(KeyAction action, const std::vector<FocusTarget>& targets) {
    if (targets.empty()) return;
    const FocusTarget* current = findCurrent(targets);
    if (!current) {
        // With no current target, Previous enters the list at its end and other actions at its
        // start.
        focusOn(action == KeyAction::Previous ? targets.back() : targets.front());
        return;
    }
    // The subtraction gives an index only because findCurrent() returned a pointer into this same
    // vector.
    const auto at = static_cast<std::size_t>(current - targets.data());
    if (action == KeyAction::Next) {
        focusOn(targets[(at + 1) % targets.size()]);
    } else if (action == KeyAction::Previous) {
        // Adding the size first keeps the unsigned index from going below zero: with 5 targets, 0
        // becomes (0 + 5 - 1) % 5 = 4.
        focusOn(targets[(at + targets.size() - 1) % targets.size()]);
    } else if (std::optional<Vec2> direction = directionOf(action)) {
        // With nothing in that direction the focus stays where it is; arrows do not wrap round.
        if (const FocusTarget* next = nearestToward(targets, current->centre, *direction)) focusOn(*next);
    }
}

void KeyFocus::focusOn(const FocusTarget& target) {
    // Focusing the same control again is silent unless its target had been cleared, so a reader
    // does not repeat itself.
    const bool moved = focused_ != target.control || !current_;
    focused_ = target.control;
    current_ = target;
    lastCentre_ = target.centre;
    if (moved) engine_.platform().announce(spokenName(*target.object));
}

std::optional<ArrowAnswer> KeyFocus::askHandlers(KeyAction action) {
    // Handlers are asked in the order they were added, and the first to take the arrow ends the
    // search. The answer starts as not taken, so one that leaves it so passes the arrow on.
    for (const Handler& handler : handlers_) {
        if (!handler.owner->inPlay()) continue;
        ArrowAnswer answer;
        engine_.guarded(handler.owner, "arrow key", [&] { answer = handler.handle(action); });
        if (answer.taken) return answer;
    }
    return std::nullopt;
}

bool KeyFocus::stepSlider(KeyAction action) {
    if (action != KeyAction::Left && action != KeyAction::Right) return false;
    auto* slider = dynamic_cast<Slider*>(focused_); // forget() clears a focus that went away
    return slider && slider->stepBy(action == KeyAction::Right ? 1 : -1);
}

void KeyFocus::refresh() {
    if (!ringShown_) return; // hidden, it is looked for again at the next key
    if (focused_) {
        // This looks into the focused component itself, so the pointer must still be alive;
        // forget() clears it in time.
        if (std::optional<FocusTarget> current = focusTargetOf(engine_, *focused_)) {
            current_ = *current;
            lastCentre_ = current->centre;
            return;
        }
    }
    std::vector<FocusTarget> targets = findFocusTargets(engine_);
    // The old focus is dropped before a new one is chosen, so an empty screen leaves nothing
    // focused and focusOn() announces the replacement.
    focused_ = nullptr;
    current_.reset();
    if (!ringShown_ || targets.empty()) return;
    if (!lastCentre_) {
        focusOn(targets.front());
        return;
    }
    // lastCentre_ outlives the lost control, so the focus goes to the closest remaining target
    // rather than back to the start.
    auto distance = [&](const FocusTarget& t) { return glm::distance(t.centre, *lastCentre_); };
    focusOn(*std::min_element(targets.begin(), targets.end(),
                              [&](const FocusTarget& a, const FocusTarget& b) { return distance(a) < distance(b); }));
}

// Clearing lastCentre_ makes the next refresh() start at the first target instead of near a place
// in the old scene. The ring's visibility is kept, so someone playing with keys still sees it.
void KeyFocus::sceneLoaded() {
    focused_ = nullptr;
    current_.reset();
    lastCentre_.reset();
    pressKey_.reset();
}

// The component is only compared here, never looked into. lastCentre_ stays, so that refresh() can
// pick a neighbour.
void KeyFocus::forget(const Component* component) {
    std::erase_if(handlers_, [component](const Handler& handler) { return handler.owner == component; });
    if (focused_ == component) {
        focused_ = nullptr;
        current_.reset();
    }
}

void KeyFocus::addArrowHandler(Component* owner, ArrowHandler handler) {
    handlers_.push_back({owner, std::move(handler)});
}

void KeyFocus::collect(DrawList& list) const {
    if (!ringShown_ || !current_) return;
    // Screen points are y up; canvas pixels y down.
    const float left = current_->min.x - kRingGap, right = current_->max.x + kRingGap;
    // The flip makes max.y the top edge, and the gap then pushes each edge outward.
    const float top = design::kHeight - current_->max.y - kRingGap;
    const float bottom = design::kHeight - current_->min.y + kRingGap;
    const float w = kRingWidth;
    // The top and bottom bars include the corners and the side bars fill only the height between
    // them, so no two overlap and a translucent ring colour stays even. For a control from x 100
    // to 200, the inner edges are at 94 and 206 and the outer ones at 88 and 212.
    addQuad(list, {left - w, top - w}, {right + w, top}, ringColor);
    addQuad(list, {left - w, bottom}, {right + w, bottom + w}, ringColor);
    addQuad(list, {left - w, top}, {left, bottom}, ringColor);
    addQuad(list, {right, top}, {right + w, bottom}, ringColor);
}

// Covers the values that collect() draws from, under the same condition, so a hidden ring adds
// nothing to the hash.
void KeyFocus::hash(ChangeHash& hash) const {
    if (!ringShown_ || !current_) return;
    hash.add(current_->min).add(current_->max).add(ringColor);
}
