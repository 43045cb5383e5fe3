/*
 * Adds the feedback first and then the button, whose press and release handlers hold a reference
 * to that feedback component on the same object.
 */
#include "game/scenes/PressableButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/common/PressFeedback.h"

Button& addPressableButton(SceneObject& object) {
    auto& feedback = object.addComponent<PressFeedback>();
    auto& button = object.addComponent<Button>();
    button.minimumHitSize = {kThumbPixels, kThumbPixels};
    button.onPress.bind([&feedback] { feedback.press(); });
    button.onRelease.bind([&feedback] { feedback.release(); });
    return button;
}
