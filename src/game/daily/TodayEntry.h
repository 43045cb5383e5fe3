// The main menu's entry to today's set: a press on it plays the menu's click and opens the set 0.3
// seconds later, as a game entry opens its game. It grows in with the menu's buttons, and takes no
// press while the records bubble is open over it.
#pragma once

#include "engine/core/Component.h"
#include "game/daily/TodayCard.h"

class HitArea;

namespace daily {

class TodayEntry final : public Component {
  public:
    CardBuilder buildCard = nullptr;
    SceneObject* growsWith = nullptr; ///< the entry takes this object's scale
    HitArea* coveredWhile = nullptr;  ///< while this area is enabled (the open bubble), the entry is off

    void update() override;

  private:
    Routine open();
    bool opening_ = false;
};

} // namespace daily
