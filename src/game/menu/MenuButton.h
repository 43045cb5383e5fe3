// A pressable button of the main menu: carries its kind and plays the press bounce, a shrink to
// about 0.91 and a grow back to 1 counted in frames (0.01 a frame on x and y), not in seconds.
#pragma once

#include "engine/core/Component.h"
#include "game/menu/MenuButtons.h"

class MenuButton final : public Component {
public:
    MenuButtons::ButtonType kind = MenuButtons::ButtonType::Play1;

    void awake() override;
    void update() override;

    /// Starts (or restarts) the press bounce; returns the button's kind.
    MenuButtons::ButtonType startBounce();

private:
    SceneObject* bounced_ = nullptr;
    bool bouncing_ = false;
    bool shrinking_ = true;
    float step_ = 0.01f;
    float minScale_ = 0.92f;
};
