// The plain button menu: one button per game and two store buttons. A game button speaks the game's
// name and loads its scene by name once the name has been said; the back key returns to the main menu.
#pragma once

#include "engine/core/Component.h"

#include <string>

class ButtonMenuController final : public Component {
public:
    // Store links, settings of the app.
    std::string rateLink;       ///< the app's own page
    std::string otherGamesLink; ///< the publisher's developer page

    void update() override;

    void playMemories();
    void playNumbers();
    void playCircles();
    void playNumberFifteen();
    void playPairs();
    void openOtherGames();
    /// Opens the app's store page and marks the app as rated ("isRate" 42).
    void rateApp();
    void loadWhenSaid();
    /// The back key: hides the rating popup when it is shown, else returns to the main menu.
    void handleBack();

private:
    void requestLevel(int nameClip, const std::string& scene);

    std::string pendingScene_; ///< empty: no load pending
    float clipLength_ = 0.0f;
    bool loadPending_ = false;
    float waited_ = 0.0f; ///< counted while a load is pending; never reset
};
