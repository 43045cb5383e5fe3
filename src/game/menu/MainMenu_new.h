// The plain button menu: one button per game and two store buttons. A game button speaks the game's
// name and loads its scene by name once the name has been said; the back key returns to the main menu.
#pragma once

#include "engine/core/Component.h"

#include <string>

class MainMenu_new final : public Component {
public:
    // Store links, settings of the app.
    std::string m_RateLink;       ///< the app's own page
    std::string m_OtherGamesLink; ///< the publisher's developer page

    void update() override;

    void Button1_click();
    void Button2_click();
    void Button3_click();
    void Button4_click();
    void Button5_click();
    void OtherGames();
    /// Opens the app's store page and marks the app as rated ("isRate" 42).
    void Rate();
    void CLoadLevel();
    /// The back key: hides the rating popup when it is shown, else returns to the main menu.
    void f_Back();

private:
    void f_RequestLevel(int nameClip, const std::string& scene);

    std::string levelactivename; ///< empty: no load pending
    float langthclip = 0.0f;
    bool isloadLevel = false;
    float time = 0.0f; ///< counted while a load is pending; never reset
};
