// The button menu's initialiser: at the menu's start it asks the popup manager whether the rating
// popup is due.
#pragma once

#include "engine/core/Component.h"

class MenuInit final : public Component {
public:
    static MenuInit* Instance;

    ~MenuInit() override;
    void awake() override;
    void start() override;
};
