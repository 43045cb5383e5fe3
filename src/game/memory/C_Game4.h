// The circles game: a few circles of the field light for 2 seconds and turn plain again; the player then
// touches the circles that were lit. As many right touches as lit circles raise the level, and the next
// task lights more; a touch on another circle shows the answer and the game starts again from level 0.
// The game begins once the scene's start animation has given the start permission (C_CanStart).
#pragma once

#include "engine/core/Component.h"
#include "game/memory/CellHandle.h"
#include "game/progress/MemoryRun.h"

#include <vector>

class AnimationController;
class BoxHitArea;
class RecordBadge;
class Button;
class TextLabel;

class C_Game4 final : public Component {
  public:
    static C_Game4* Instance;

    std::vector<CellHandle> ml_Cell;            ///< every circle of the field; at least 10
    BoxHitArea* m_Block = nullptr;              ///< the input block over the field
    RecordBadge* recordBadge = nullptr; ///< "New record!" as a run that set one ends
    int m_Step = 0;                             ///< the level: tasks solved in a row
    TextLabel* m_StepText = nullptr;            ///< "Step : " and the level
    AnimationController* ma_Animator = nullptr; ///< plays the start animation on its bool "start"
    TextLabel* info = nullptr;                  ///< the hint, hidden by the start button
    TextLabel* step = nullptr;                  ///< shown by the start button
    Button* start_ = nullptr; ///< the start button `start` (renamed: start() is the hook); hides when pressed

    ~C_Game4() override;
    void awake() override;
    void start() override;
    void update() override;

    void f_StartBut();
    /// The back button: effect 12, the log line "1222" and the main menu.
    void Back();
    void f_CreateTask();
    void f_SetDeffColor();
    void f_Restore();
    void f_LvlCompleted();
    void f_ShowAll();
    void f_GenerateID();
    /// The number of circles to light at level `count`.
    int f_GetCount(int count);
    void f_SetText();

    int answerCount = 0;   ///< right touches made in the current task
    int lvlCountItems = 0; ///< circles lit in the current task

  private:
    void f_Click();
    void f_GetItem();
    bool f_Found(const C_Cell* cell) const;

    CellHandle mc_Cell;
    bool f_Start = true; ///< until the first task has been created
    /// The lit circles already found in this task: each counts once.
    std::vector<CellHandle> m_Found;
    progress::MemoryRun run_{progress::Game::Circles};
};
