/*
 * Runs the bound operations for each pointer event, updating pressed_ first so they see the new
 * state.
 */
#include "engine/ui/Button.h"

void Button::pointerDown(Vec2) {
    pressed_ = true;
    onPress.run(*this, "press");
}

void Button::pointerUp(Vec2, bool over) {
    pressed_ = false;
    onRelease.run(*this, "release");
    // Input is checked again here because a release operation may have disabled the button.
    if (over && takesInput()) onClick.run(*this, "click");
}

void Button::describe(nlohmann::ordered_json& entry) const { describeInteractable(entry); }
