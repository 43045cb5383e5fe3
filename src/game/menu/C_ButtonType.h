// A pressable button of the main menu: carries its kind and plays the press bounce, a shrink to
// about 0.91 and a grow back to 1 counted in frames (0.01 a frame on x and y), not in seconds.
#pragma once

#include "engine/core/Component.h"
#include "game/menu/C_Enums.h"

class C_ButtonType final : public Component {
public:
    C_Enums::ButtonType me_ButtonType = C_Enums::ButtonType::Play1;

    void awake() override;
    void update() override;

    /// Starts (or restarts) the press bounce; returns the button's kind.
    C_Enums::ButtonType f_StartScale();

private:
    SceneObject* m_trans = nullptr;
    bool m_isDown = false;
    bool m_isScale = true;
    float m_step = 0.01f;
    float m_minScale = 0.92f;
};
