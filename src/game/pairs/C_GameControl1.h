// The pairs round controller: reads the back key and the pointer each frame; a press on a face-down card
// turns it face up and its release adds it to the current attempt; two cards of one attempt are judged
// at once (equal picture ids: a found pair, both leave the board; else both turn back). The board's last
// pair starts the win a second later. It also holds the game's settings and score: speed, board
// factor, the reward of a win and the total points stored under "AllPoints".
#pragma once

#include "engine/core/Component.h"
#include "game/pairs/C_Items.h"

#include <map>
#include <string>
#include <vector>

class C_GameControl1 final : public Component {
  public:
    static C_GameControl1* Instanse;

    float m_speed = 1.0f;
    SceneObject* m_SpeemPanel = nullptr; ///< the settings panel
    SceneObject* m_GameUI = nullptr;     ///< the game panel
    float m_reward = 0.0f;
    float allPoints = 0.0f;
    float m_rewardGameType = 1.0f;

    ~C_GameControl1() override;
    void awake() override;
    void start() override;
    void update() override;

    void f_Click();
    void f_GetItem();
    void f_CheckItems();
    /// True when at least one card of the list still exists.
    static bool f_CheckNull(const std::vector<CardHandle>& list);
    void InvokeWin();
    float f_GetPoints();
    void f_SavePoints();
    /// The time bar ran out: no pair found on this board counts, and the open attempt and the held card
    /// are dropped, so that the next board's first pick starts afresh.
    void f_LoseRound();

    /// The key of the total points.
    static const std::string& pointsKey() { return K_ALLPOINTS; }

  private:
    /// A player may pick the card now: face down, at rest, and not already in the open attempt.
    bool f_CanPick(const C_GameItem& card) const;

    static const std::string K_ALLPOINTS;

    CardHandle mc_GameItem;
    int m_SetItemCount = 0;
    int m_ParaCount = 0;
    std::map<int, C_Items> md_Items;
    int keys = 0;
};
