// The records panel's entry to the progress screen: a press on it (while the panel is out and its
// entries take presses) plays the menu's click and opens the progress screen 0.3 seconds later, as a
// game entry opens its game.
#pragma once

#include "engine/core/Component.h"

class ProgressEntry final : public Component {
  public:
    void update() override;

  private:
    Routine open();
};
