// The progress screen's controller: the back key and the back button return to the main menu. What
// the screen shows is laid out once when the scene is built (the records, the days played and each
// game's chart) and does not change while it is open, so the screen draws nothing at rest.
#pragma once

#include "engine/core/Component.h"

class ProgressScreen final : public Component {
  public:
    void update() override;
    /// The back button.
    void Back();
};
