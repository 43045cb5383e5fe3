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

class MemoriesGame final : public Component {
  public:
    SpriteView* taskWindow = nullptr;    ///< shows the task's pictures one after another
    std::vector<SpritePtr> pictures;     ///< the pictures, by picture id; at least 9
    std::vector<int> taskIds;            ///< the current task: picture ids in the order shown
    BoxHitArea* inputBlock = nullptr;    ///< the input block over the field
    RecordBadge* recordBadge = nullptr;  ///< "New record!" as a run that set one ends
    TextLabel* stepText = nullptr;       ///< "Curent Step :" and the task's length
    SceneObject* startControl = nullptr; ///< the start control; it hides once used

    void start() override;
    void update() override;

    /// The start control: the first task of this visit (later uses do nothing).
    void pressStart();
    /// A new task of level pictures.
    void startTask();
    /// The back button: effect 12, the main menu 0.3 s later.
    void goBack();
    void loadMenu();

    /// Fills taskIds with level picture ids, never the same twice in a row.
    void drawTask();

    int level = 1;    ///< the task's length (the player's level)
    int answered = 0; ///< pictures of the task repeated so far

  private:
    void readInput();
    void pickItem();
    Routine showTask();

    CellHandle picked_;
    bool started_ = false; ///< the start control has been used this visit
    progress::MemoryRun run_{progress::Game::Memories};
};
