// The pairs game menu: the operations that the scene's controls call (the board-size slider, the speed
// controls, the start and back controls, panel turns). Sizes, speeds and starts are taken only while the
// settings are shown; the back control always works.
#pragma once

#include "engine/core/Component.h"

#include <utility>
#include <vector>

class UiImage;

class C_ButtonControll final : public Component {
  public:
    /// Each speed control's mark and the speed it stands for: the chosen one is lit.
    std::vector<std::pair<float, UiImage*>> ml_SpeedMarks;

    void f_SetTypeOfGame(float i);
    void f_SetSpeed(float speed);
    /// Builds the board of the chosen size, only while the settings are shown.
    void f_StartGame();
    void f_BackToMenu();
    void f_ShowGameUI(SceneObject* trans);
    void f_HideGameUI(SceneObject* trans);
    void f_StartFC();

    /// The start control: the settings panel turns away, the game panel in, and the board is built.
    void f_StartRound(SceneObject* settingsPanel, SceneObject* gamePanel);

    int sizeX() const { return x; }
    int sizeY() const { return y; }
    /// The chosen size's place on the slider, 0 ("3x2") to 4 ("5x4").
    int sizeIndex() const { return m_Size; }

  private:
    void f_ShowSpeed(float speed);

    int x = 3;
    int y = 2;
    int m_Size = 0;
};
