// The button menu's initialiser: at the menu's start it asks the popup manager whether the rating
// popup is due.
#pragma once

#include "engine/core/Component.h"

class RatingPopupCheck final : public Component {
public:

    void start() override;
};
