// The memories game: a task of pictures shows one at a time in the task window; the player then touches
// the picture cells in the same order. A task repeated without a wrong touch makes the next one a picture
// longer; a wrong touch starts again with one picture.
#pragma once

#include "engine/core/Component.h"
#include "engine/drawing/Image.h"
#include "game/memory/CellHandle.h"
#include "game/progress/MemoryRun.h"

#include <vector>

class BoxHitArea;
class RecordBadge;
class SceneObject;
class SpriteView;
class TextLabel;

class C_MainGame2 final : public Component {
  public:
    static C_MainGame2* Instanse;

    SpriteView* ms_TaskWindow = nullptr;   ///< shows the task's pictures one after another
    std::vector<SpritePtr> ml_Sprite;      ///< the pictures, by picture id; at least 9
    std::vector<int> ml_TAskID;            ///< the current task: picture ids in the order shown
    BoxHitArea* m_Block = nullptr;         ///< the input block over the field
    RecordBadge* recordBadge = nullptr; ///< "New record!" as a run that set one ends
    TextLabel* m_TextStart = nullptr;      ///< "Curent Step :" and the task's length
    SceneObject* m_StartControl = nullptr; ///< the start control; it hides once used

    ~C_MainGame2() override;
    void awake() override;
    void start() override;
    void update() override;

    /// The start control: the first task of this visit (later uses do nothing).
    void f_StartControl();
    /// A new task of m_Step pictures.
    void f_StartGame();
    /// The back button: effect 12, the main menu 0.3 s later.
    void Back();
    void InvokeLoad();

    /// Fills ml_TAskID with m_Step picture ids, never the same twice in a row.
    void f_GenerateTaskID();

    int m_Step = 1;       ///< the task's length (the player's level)
    int m_curentStep = 0; ///< pictures of the task repeated so far

  private:
    void f_Click();
    void f_GetItem();
    Routine c_StartShowTask();

    CellHandle mc_Cell;
    bool m_Started = false; ///< the start control has been used this visit
    progress::MemoryRun run_{progress::Game::Memories};
};
