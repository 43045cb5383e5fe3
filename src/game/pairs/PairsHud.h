// The pairs interface: the countdown before a round, the time bar during it (200 s at speed 1, 200 /
// speed in general), the win (points added and saved), and the result routine that shows the win or
// loss text, clears the board and brings the settings panel back. It also shows the reward of the
// current settings and the player's total points, and knows which step of a round the game is in.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

class RecordBadge;
class TextLabel;
class UiControl;
class UiImage;

class PairsHud final : public Component {
  public:
    /// The steps of a round, in order; after the result the settings come back.
    enum class RoundState { Settings, Starting, Countdown, Playing, Cleared, Result };


    TextLabel* countdownText = nullptr;     ///< the countdown
    TextLabel* sizeText = nullptr; ///< the chosen board size ("3x2" .. "5x4")
    UiImage* timeBar = nullptr;          ///< the time bar
    bool timeBarRunning = false;         ///< the time bar drains
    TextLabel* pointsText = nullptr;
    TextLabel* loseText = nullptr;
    TextLabel* winText = nullptr;
    RecordBadge* recordBadge = nullptr; ///< "New record!" under the win's banner, shown and hidden with it
    TextLabel* rewardText = nullptr;
    /// The settings panel's controls: they take presses only while the settings are shown.
    std::vector<UiControl*> settingsControls;

    void update() override;

    Routine countdownSteps();
    void startCountdown();
    void drainTimeBar();
    void startWin();
    Routine showResult(TextLabel* resultText);
    void calculateReward();
    void showReward();

    RoundState state() const { return state_; }
    /// The settings are shown and no board exists: a start, a size or a speed may be chosen.
    bool inSettings() const { return state_ == RoundState::Settings; }
    /// The time bar runs: cards may be picked.
    bool isPlaying() const { return state_ == RoundState::Playing; }
    /// A start was accepted: the board of `size` ("4x3") is being built.
    void roundStarted(std::string size = {});
    /// The board's last pair was found: the time bar stops where it stands and the win follows.
    void boardCleared();

  private:
    void setState(RoundState state);
    /// Grows or shrinks a result text's width towards `target` at 4 a second.
    Routine scaleResult(SceneObject* text, Vec3 target);
    /// Phrase `index` of the sound player, if there is one.
    void playPhrase(int index);

    RoundState state_ = RoundState::Settings;
    double drained_ = 0.0; ///< the part of the time bar used up, kept in double against drift
    std::string roundSize_; ///< the board of the round being played, for its place in the history

    /// Hands the round's end to the progress: its time, board and speed.
    void keepRound(bool won);
};
