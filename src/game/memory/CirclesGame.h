// The circles game: a few circles of the field light for 2 seconds and turn plain again; the player then
// touches the circles that were lit. As many right touches as lit circles raise the level, and the next
// task lights more; a touch on another circle shows the answer and the game starts again from level 0.
// The game begins once the scene's start animation has given the start permission (StartPermission).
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

class CirclesGame final : public Component {
  public:
    std::vector<CellHandle> fieldCircles;         ///< every circle of the field; at least 10
    BoxHitArea* inputBlock = nullptr;             ///< the input block over the field
    RecordBadge* recordBadge = nullptr;           ///< "New record!" as a run that set one ends
    int level = 0;                                ///< the level: tasks solved in a row
    TextLabel* stepText = nullptr;                ///< "Step : " and the level
    AnimationController* startAnimator = nullptr; ///< plays the start animation on its bool "start"
    TextLabel* info = nullptr;                    ///< the hint, hidden by the start button
    TextLabel* step = nullptr;                    ///< shown by the start button
    Button* startButton = nullptr;                ///< the start button; hides when pressed

    void start() override;
    void update() override;

    void pressStart();
    /// The back button: effect 12, the log line "1222" and the main menu.
    void goBack();
    void createTask();
    void hideLit();
    void resetField();
    void checkLevelDone();
    void showAnswer();
    void addToTask();
    /// The number of circles to light at level `count`.
    int countForLevel(int count);
    void showStep();

    int answerCount = 0; ///< right touches made in the current task
    int litCount = 0;    ///< circles lit in the current task

  private:
    void readInput();
    void pickItem();
    bool alreadyFound(const MemoryCell* cell) const;

    CellHandle picked_;
    bool firstTask_ = true; ///< until the first task has been created
    /// The lit circles already found in this task: each counts once.
    std::vector<CellHandle> found_;
    progress::MemoryRun run_{progress::Game::Circles};
};
