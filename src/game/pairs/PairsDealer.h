// The pairs board setup: creates the x by y cards from the card template under the board's parent,
// lays them out in a grid centred on it (columns 1.4 apart, rows 1.2 apart), deals every picture id to
// exactly two cards in a shuffled order, and one second later starts the cards with the countdown. At
// the end of the countdown it turns every card face down; at the end of a round it removes them all.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Component.h"
#include "engine/drawing/Image.h"
#include "game/pairs/CardHandle.h"

#include <vector>

class PairsDealer final : public Component {
  public:
    std::vector<SpritePtr> pictures;    ///< the picture of id N at index N; at least 10
    Template cardTemplate;              ///< the card template
    SceneObject* boardParent = nullptr; ///< the board's parent
    std::vector<CardHandle> cards;      ///< the board's cards, by board index

    /// Builds and deals a board of x by y cards and starts it a second later; only on an empty board.
    void dealBoard(int x, int y);
    void createCards(int x, int y);
    void layOut(int x, int y);
    void dealIds(int length);
    void startCards();
    void turnAllDown();
    void removeAll();

    /// The picture id of each card, by board index (for tests and the dump's readers).
    const std::vector<int>& pictureIds() const { return pictureIds_; }

  private:
    int pairCount_ = 0;
    std::vector<int> pictureIds_;
};
