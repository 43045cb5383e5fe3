// One attempt of the pairs game: the cards released in it, in order (at most two).
#pragma once

#include "game/pairs/CardHandle.h"

#include <vector>

class PairsAttempt {
  public:
    std::vector<CardHandle> cards;

    bool holds(const PairsCard* card) const {
        for (const CardHandle& item : cards)
            if (item.holds(card)) return true;
        return false;
    }
};
