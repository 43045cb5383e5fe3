// The number fifteen game: the start button builds a shuffled board of fifteen numbered tiles and the
// empty one; slides bring the numbers into order while a label counts the seconds. At the win the board
// goes, the labels show this game's time and the stored longest time, and the start button comes back.
#pragma once

#include "game/fifteen/FifteenBoard.h"

#include <string>

class Preferences;
class RecordBadge;
class TextLabel;

namespace fifteen {

class FifteenNumber final : public FifteenBoard {
  public:
    static int rows;    ///< rows
    static int columns; ///< columns
    static int cells;   ///< cells, set when a board is built

    SceneObject* board = nullptr; ///< the board container, set by the slicer; destroyed at the win
    TextLabel* winText = nullptr;
    TextLabel* winTextTimeCount = nullptr;     ///< "YOU TIME IS : " and this game's seconds
    TextLabel* winTextLastTimeCount = nullptr; ///< "YOU LAST TIME IS : " and the stored seconds
    TextLabel* timeText = nullptr;             ///< "TIME :" and the running seconds
    TextLabel* info = nullptr;
    RecordBadge* recordBadge = nullptr; ///< "New record!" under the win's times

    float secondPart = 0.0f;     ///< seconds of the current second already counted
    float elapsedSeconds = 0.0f; ///< whole seconds of the current game
    bool acceptsInput = true;    ///< input read (escape key and touches); off after the win, this visit
    bool timerRunning = false;   ///< the timer runs: on from a new board to the win
    SceneObject* startButton = nullptr; ///< the start button

    void start() override;
    void update() override;
    bool checkWin() override;

    /// The start button: a new shuffled board, the timer from 0. `button` is the button's own object.
    void startBoard(SceneObject* button);
    /// The back button: to the main menu.
    void goBack();
    /// The int stored under `key`, 0 when absent.
    static int storedInt(const Preferences& prefs, const std::string& key);

  protected:
    void onEscape() override;
    bool readsMoves() const override { return acceptsInput; }
    void onMoveAccepted() override;

  private:
    void countSeconds();
    void showTimes();
};

} // namespace fifteen
