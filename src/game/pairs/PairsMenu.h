// The pairs game menu: the operations that the scene's controls call (the board-size slider, the speed
// controls, the start and back controls, panel turns). Sizes, speeds and starts are taken only while the
// settings are shown; the back control always works.
#pragma once

#include "engine/core/Component.h"

#include <utility>
#include <vector>

class UiImage;

class PairsMenu final : public Component {
  public:
    /// Each speed control's mark and the speed it stands for: the chosen one is lit.
    std::vector<std::pair<float, UiImage*>> speedMarks;

    void chooseSize(float i);
    void chooseSpeed(float speed);
    /// Builds the board of the chosen size, only while the settings are shown.
    void startGame();
    void backToMenu();
    void turnIn(SceneObject* trans);
    void turnAway(SceneObject* trans);
    void startCountdown();

    /// The start control: the settings panel turns away, the game panel in, and the board is built.
    void startRound(SceneObject* settingsPanel, SceneObject* gamePanel);

    int sizeX() const { return columns_; }
    int sizeY() const { return rows_; }
    /// The chosen size's place on the slider, 0 ("3x2") to 4 ("5x4").
    int sizeIndex() const { return sizeIndex_; }

  private:
    void showSpeed(float speed);

    int columns_ = 3;
    int rows_ = 2;
    int sizeIndex_ = 0;
};
