// The numbers game: a few cells with different numbers from 0 to 9 scatter over the field; after 1.5 s
// circles cover them and the player opens them in ascending order. A task opened in order raises the
// level and brings more cells; a wrong cell uncovers every number and the game starts again from level 0.
// From level 8 on, about half of the tasks swap two covered cells before the player may answer.
#pragma once

#include "engine/Engine.h"
#include "engine/core/Component.h"
#include "game/memory/CellHandle.h"
#include "game/progress/MemoryRun.h"

#include <vector>

class BoxHitArea;
class RecordBadge;
class Canvas;
class TextLabel;

class NumbersGame final : public Component {
  public:
    Template cellTemplate;              ///< a numbered cell: MemoryCell, trigger hit area, number text, cover
    std::vector<int> taskIds;           ///< the task's numbers, ascending: the order to open them in
    BoxHitArea* inputBlock = nullptr;   ///< the input block over the field
    RecordBadge* recordBadge = nullptr; ///< "New record!" as a run that set one ends
    TextLabel* startHint = nullptr;     ///< the start hint, hidden at the first touch
    TextLabel* levelText = nullptr;     ///< "Curent Step :" and the level, shown from the first touch
    bool waitingForFirstTouch = true;   ///< until the first touch, which starts the game
    /// The scene's screen UI: a touch on one of its controls (Back) neither opens a cell nor starts the game.
    Canvas* screenUi = nullptr;

    void start() override;
    void update() override;

    /// The back button: effect 12 and the main menu at once.
    void goBack();
    /// Swaps two covered cells; refused while a swap runs or with fewer than two cells.
    void swapTwoCells();
    void createTask();
    void coverCells();
    void removeAll();
    void showLevel();
    /// The number of cells at level `count`.
    int countForLevel(int count);
    /// Appends a number from 0 to 9 that `ids` does not hold yet.
    void addToTask(std::vector<int>& ids);
    Vec3 randomPosition();
    void uncoverAll();

    const std::vector<CellHandle>& cells() const { return cells_; }
    bool swapping() const { return swapping_; }

    int level = 0; ///< the level: tasks solved in a row

  private:
    void readInput();
    void pickItem();
    Routine swapSteps();
    /// The cells of the task that still live.
    std::vector<MemoryCell*> liveCells() const;
    bool touchOnControl() const;

    CellHandle picked_;
    std::vector<CellHandle> cells_;
    int answered_ = 0;
    int taskSize_ = 0;
    bool swapping_ = false;  ///< a swap routine runs
    bool answering_ = false; ///< the cells are covered and the task is not over: a swap may open input
    progress::MemoryRun run_{progress::Game::Numbers};
};
