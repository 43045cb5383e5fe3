// A pressable rectangle. The scene builder binds operations to its three moments: press (the pointer went
// down on it), release (the pointer that pressed it came up, wherever) and click (it came up over this
// same button, which is still interactable). Order in a frame: press, release, click.
#pragma once

#include "engine/ui/Operations.h"
#include "engine/ui/UiControl.h"

class Button final : public UiControl {
public:
    Operations<> onPress;
    Operations<> onRelease;
    Operations<> onClick;

    bool pressed() const { return pressed_; }

    void describe(nlohmann::ordered_json& entry) const override;

protected:
    void pointerDown(Vec2 canvasPoint) override;
    void pointerUp(Vec2 canvasPoint, bool over) override;
    void pressCancelled() override { pressed_ = false; }

private:
    bool pressed_ = false;
};
