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

class C_UI final : public Component {
  public:
    /// The steps of a round, in order; after the result the settings come back.
    enum class RoundState { Settings, Starting, Countdown, Playing, Cleared, Result };

    static C_UI* Instance;

    TextLabel* m_FCText = nullptr;     ///< the countdown
    TextLabel* m_SliderText = nullptr; ///< the chosen board size ("3x2" .. "5x4")
    UiImage* m_TTL = nullptr;          ///< the time bar
    bool m_isTTLStart = false;         ///< the time bar drains
    TextLabel* Points = nullptr;
    TextLabel* m_Lose = nullptr;
    TextLabel* m_Win = nullptr;
    RecordBadge* recordBadge = nullptr; ///< "New record!" under the win's banner, shown and hidden with it
    TextLabel* m_reward = nullptr;
    /// The settings panel's controls: they take presses only while the settings are shown.
    std::vector<UiControl*> ml_SettingsControls;

    ~C_UI() override;
    void awake() override;
    void update() override;

    Routine c_StartFC();
    void f_StartFC();
    void f_TTL();
    void f_StartWin();
    Routine c_Lose(TextLabel* Obg);
    void f_CalculateReward();
    void f_ShowReward();

    RoundState f_State() const { return m_State; }
    /// The settings are shown and no board exists: a start, a size or a speed may be chosen.
    bool f_IsSettings() const { return m_State == RoundState::Settings; }
    /// The time bar runs: cards may be picked.
    bool f_IsPlaying() const { return m_State == RoundState::Playing; }
    /// A start was accepted: the board of `size` ("4x3") is being built.
    void f_RoundStarted(std::string size = {});
    /// The board's last pair was found: the time bar stops where it stands and the win follows.
    void f_BoardCleared();

  private:
    void setState(RoundState state);
    /// Grows or shrinks a result text's width towards `target` at 4 a second.
    Routine c_ScaleTo(SceneObject* text, Vec3 target);
    /// Phrase `index` of the sound player, if there is one.
    void playPhrase(int index);

    RoundState m_State = RoundState::Settings;
    double m_Drained = 0.0; ///< the part of the time bar used up, kept in double against drift
    std::string m_RoundSize; ///< the board of the round being played, for its place in the history

    /// Hands the round's end to the progress: its time, board and speed.
    void f_KeepRound(bool won);
};
