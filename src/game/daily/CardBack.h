// The back key while today's card shows: it leaves as the game's own Back would (a game may not read the
// back key once its round has ended), or closes the card where no game is under it.
#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace daily {

class CardBack final : public Component {
  public:
    std::function<void()> onBack;
    void update() override;
};

} // namespace daily
