// The pairs round controller: reads the back key and the pointer each frame; a press on a face-down card
// turns it face up and its release adds it to the current attempt; two cards of one attempt are judged
// at once (equal picture ids: a found pair, both leave the board; else both turn back). The board's last
// pair starts the win a second later. It also holds the game's settings and score: speed, board
// factor, the reward of a win and the total points stored under "AllPoints".
#pragma once

#include "engine/core/Component.h"
#include "game/pairs/PairsAttempt.h"

#include <map>
#include <string>
#include <vector>

class PairsRound final : public Component {
  public:
    float speed = 1.0f;
    SceneObject* settingsPanel = nullptr; ///< the settings panel
    SceneObject* gamePanel = nullptr;     ///< the game panel
    float reward = 0.0f;
    float allPoints = 0.0f;
    float boardFactor = 1.0f;

    void start() override;
    void update() override;

    void readInput();
    void pickItem();
    void judgeAttempts();
    /// True when at least one card of the list still exists.
    static bool anyExists(const std::vector<CardHandle>& list);
    void win();
    float loadPoints();
    void savePoints();
    /// The time bar ran out: no pair found on this board counts, and the open attempt and the held card
    /// are dropped, so that the next board's first pick starts afresh.
    void loseRound();

    /// The key of the total points.
    static const std::string& pointsKey() { return kPointsKey; }

  private:
    /// A player may pick the card now: face down, at rest, and not already in the open attempt.
    bool canPick(const PairsCard& card) const;

    static const std::string kPointsKey;

    CardHandle held_;
    int released_ = 0;
    int pairsFound_ = 0;
    std::map<int, PairsAttempt> attempts_;
    int attempt_ = 0;
};
