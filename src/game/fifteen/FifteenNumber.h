// The number fifteen game: the start button builds a shuffled board of fifteen numbered tiles and the
// empty one; slides bring the numbers into order while a label counts the seconds. At the win the board
// goes, the labels show this game's time and the stored longest time, and the start button comes back.
#pragma once

#include "game/fifteen/FifteenBoard.h"

#include <string>

class Preferences;
class RecordBadge;
class TextLabel;

namespace Assets::scripts::Fifteen {

class FifteenNumber final : public FifteenBoard {
  public:
    static FifteenNumber* instance;
    static int n;  ///< rows
    static int m;  ///< columns
    static int nm; ///< cells, set when a board is built

    SceneObject* pazlearray = nullptr; ///< the board container, set by the slicer; destroyed at the win
    TextLabel* winText = nullptr;
    TextLabel* winTextTimeCount = nullptr;     ///< "YOU TIME IS : " and this game's seconds
    TextLabel* winTextLastTimeCount = nullptr; ///< "YOU LAST TIME IS : " and the stored seconds
    TextLabel* time = nullptr;                 ///< "TIME :" and the running seconds
    TextLabel* info = nullptr;
    RecordBadge* recordBadge = nullptr; ///< "New record!" under the win's times

    float m_time = 0.0f;  ///< seconds of the current second already counted
    float m_time1 = 0.0f; ///< whole seconds of the current game
    bool _go = true;      ///< input read (escape key and touches); off after the win, this visit
    bool start_ =
        false; ///< the timer flag `start` (renamed: start() is the hook); on from a new board to the win
    SceneObject* gmo = nullptr; ///< the start button

    ~FifteenNumber() override;
    void awake() override;
    void start() override;
    void update() override;
    bool f_Win() override;

    /// The start button: a new shuffled board, the timer from 0. `button` is the button's own object.
    void f_Start(SceneObject* button);
    /// The back button: to the main menu.
    void Back();
    /// The int stored under `_key`, 0 when absent.
    static int f_GetKey(const Preferences& prefs, const std::string& _key);

  protected:
    void f_Escape() override;
    bool readsMoves() const override { return _go; }
    void f_MoveAccepted() override;

  private:
    void f_Time();
    void f_SetLastTime();
};

} // namespace Assets::scripts::Fifteen
