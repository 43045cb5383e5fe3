/*
 * Plays the press bounce as a small state machine over two flags, advanced by one step per update;
 * startBounce only sets the flags.
 */
#include "game/menu/MenuButton.h"

#include "engine/core/SceneObject.h"

void MenuButton::awake() { bounced_ = &object(); }

MenuButtons::ButtonType MenuButton::startBounce() {
    bouncing_ = true;
    shrinking_ = true;
    return kind;
}

void MenuButton::update() {
    if (!bouncing_ || !bounced_) return;
    Vec3 scale = bounced_->localScale();
    if (scale.x > minScale_ && shrinking_) {
        bounced_->setLocalScale({scale.x - step_, scale.y - step_, 1.0f});
    } else if (shrinking_) {
        // The block below runs in the same update, so growth begins without an idle frame.
        shrinking_ = false;
    }
    scale = bounced_->localScale();
    if (scale.x < 1.0f && !shrinking_) {
        bounced_->setLocalScale({scale.x + step_, scale.y + step_, 1.0f});
    } else if (scale.x >= 1.0f && !shrinking_) {
        bouncing_ = false;
    }
}
