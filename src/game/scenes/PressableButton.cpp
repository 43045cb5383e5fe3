#include "game/scenes/PressableButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/common/buttonScale.h"

Button& addPressableButton(SceneObject& object) {
    auto& feedback = object.addComponent<buttonScale>();
    auto& button = object.addComponent<Button>();
    button.minimumHitSize = {kThumbPixels, kThumbPixels};
    button.onPress.bind([&feedback] { feedback.f_ButtonDown(); });
    button.onRelease.bind([&feedback] { feedback.f_buttonUp(); });
    return button;
}
