// The progress screen's controller: the back key and the back button return to the main menu. What
// the screen shows is laid out when the scene is built (the records, the days played and each game's
// chart) and changes only when the player turns the pairs chart to another board, so the screen draws
// nothing at rest.
#pragma once

#include "engine/core/Component.h"

class ProgressScreen final : public Component {
  public:
    void update() override;
    /// The back button.
    void goBack();
};
