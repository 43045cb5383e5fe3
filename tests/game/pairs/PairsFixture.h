// The pairs scene through the headless fixture, entered from a scene that holds the sound player, with
// helpers that play it as a player would: choose a size and a speed, press START, wait for the round,
// and tap cards by board index.
#pragma once

#include "engine/core/Math.h"
#include "support/SceneFixture.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class PairsMenu;
class PairsRound;
class PairsCard;
class PairsDealer;
class PairsHud;

namespace pairs_test {

class PairsFixture : public SceneFixture {
  public:
    /// `storedPoints`: a total already in the preference store; `soundPlayer`: whether the scene before
    /// built the sound player.
    explicit PairsFixture(std::optional<float> storedPoints = std::nullopt, std::uint64_t seed = 1,
                          bool soundPlayer = true);

    /// Runs `step` inside the next frame (in its update, as the game's own calls run), then that frame.
    void inFrame(std::function<void()> step);

    PairsRound& control();
    PairsDealer& board();
    PairsHud& ui();
    PairsMenu& menu();

    /// Drags the size slider to `value` (0 to 4) as a player would.
    void slideSize(float value);
    /// Chooses a size and a speed (1, 2 or 3 for the controls Speed1..Speed3), then presses START.
    void startRound(float sizeValue, int speedControl);
    /// Runs until the time bar runs and every card lies face down, ready to be picked.
    void waitForPlay();
    /// Runs until the settings are back after a round and their panel has turned in.
    void waitForSettings();

    PairsCard& card(int index);
    Vec3 cardPosition(int index);
    void tapCard(int index);
    /// The board index of the other card with the same picture as card `index`.
    int partnerOf(int index);
    /// Every pair of the board as board indexes, in order of the first card.
    std::vector<std::pair<int, int>> pairs();
    int cardCount();
    /// How often `line` was logged.
    int countLog(const std::string& line) const;
    float storedPoints();
};

} // namespace pairs_test
