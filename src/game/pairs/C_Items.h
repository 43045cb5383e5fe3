// One attempt of the pairs game: the cards released in it, in order (at most two).
#pragma once

#include "game/pairs/CardHandle.h"

#include <vector>

class C_Items {
  public:
    std::vector<CardHandle> ml_Items;

    bool f_Holds(const C_GameItem* card) const {
        for (const CardHandle& item : ml_Items)
            if (item.holds(card)) return true;
        return false;
    }
};
