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

class C_Game3 final : public Component {
  public:
    static C_Game3* Instanse;

    Template itempref;                ///< a numbered cell: C_Cell, trigger hit area, number text, cover
    std::vector<int> ml_TAskID;       ///< the task's numbers, ascending: the order to open them in
    BoxHitArea* m_Block = nullptr;    ///< the input block over the field
    RecordBadge* recordBadge = nullptr; ///< "New record!" as a run that set one ends
    TextLabel* m_TextStart = nullptr; ///< the start hint, hidden at the first touch
    TextLabel* m_Count = nullptr;     ///< "Curent Step :" and the level, shown from the first touch
    bool m_First = true;              ///< until the first touch, which starts the game
    /// The scene's screen UI: a touch on one of its controls (Back) neither opens a cell nor starts the game.
    Canvas* m_Ui = nullptr;

    ~C_Game3() override;
    void awake() override;
    void start() override;
    void update() override;

    /// The back button: effect 12 and the main menu at once.
    void Back();
    /// Swaps two covered cells; refused while a swap runs or with fewer than two cells.
    void f_Raplace();
    void f_CreateTask();
    void f_SetCircleActive();
    void f_DestroyAll();
    void f_StartGame();
    /// The number of cells at level `count`.
    int f_GetCount(int count);
    /// Appends a number from 0 to 9 that `ids` does not hold yet.
    void f_GenerateID(std::vector<int>& ids);
    Vec3 f_getPos();
    void f_ShowAllCircle();

    const std::vector<CellHandle>& cells() const { return m_Cells; }
    bool swapping() const { return m_Swapping; }

    int m_Step = 0; ///< the level: tasks solved in a row

  private:
    void f_Click();
    void f_GetItem();
    Routine c_replace();
    /// The cells of the task that still live.
    std::vector<C_Cell*> f_LiveCells() const;
    bool f_TouchOnControl() const;

    CellHandle mc_Cell;
    std::vector<CellHandle> m_Cells;
    int m_curentStep = 0;
    int m_MaxStepInRound = 0;
    bool m_Swapping = false;  ///< a swap routine runs
    bool m_Answering = false; ///< the cells are covered and the task is not over: a swap may open input
    progress::MemoryRun run_{progress::Game::Numbers};
};
