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

class C_InitGame final : public Component {
  public:
    static C_InitGame* Instance;

    std::vector<SpritePtr> ml_ItemsPicture; ///< the picture of id N at index N; at least 10
    Template ms_Prefab;                     ///< the card template
    SceneObject* ms_parent = nullptr;       ///< the board's parent
    std::vector<CardHandle> ml_GameItems;   ///< the board's cards, by board index

    ~C_InitGame() override;
    void awake() override;

    /// Builds and deals a board of x by y cards and starts it a second later; only on an empty board.
    void f_StartInit(int x, int y);
    void f_CreateGameItem(int x, int y);
    void f_SetPosItem(int x, int y);
    void f_SetArrayID(int length);
    void f_InitGameItem();
    void f_ItemsBack();
    void f_ItemDel();

    /// The picture id of each card, by board index (for tests and the dump's readers).
    const std::vector<int>& arrayID() const { return m_ArrayID; }

  private:
    int m_countPara = 0;
    std::vector<int> m_ArrayID;
};
