// The main menu's controller: turns the back key and touches into menu actions (buttons, the game
// wheel, game entries), plays the menu's opening animation, fades the leader panel in and out, and
// offers the helpers that read and write the preference store (-1 for a missing key).
#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/core/Component.h"
#include "engine/drawing/Camera.h"
#include "engine/picking/HitArea.h"
#include "game/menu/MenuButtons.h"

#include <optional>
#include <string>
#include <vector>

class GameWheel;
class WorldText;

class MainMenuController final : public Component, public AnimationEventReceiver {
public:
    void registerAnimationEvents(AnimationEvents& events) override;

    /// The wheel's front panel; lives for the whole run and only the wheel's turn changes it.
    static int frontGame;

    /// The opening animation's elements, 0 to 12: 0 slides to (0.65, -4.5), 1 to the centre, 2 and 3 to
    /// the top corners; 5 and 6 unfold, 8 grows; 7, 9 and 11 (sprites) and 10 (a mesh) fade in; 12 holds
    /// the wheel's sphere hit area, off until the animation ends. 4 is not touched.
    std::vector<SceneObject*> openingParts;
    /// Alpha by time in seconds: 0 near 0, 1 near 1. The opening, the leader panel and the wheel use it.
    AnimationCurve fadeCurve;
    /// The leader panel's entries; each one's object carries a box hit area.
    std::vector<WorldText*> leaderEntries;
    /// The leader panel's own area: while the panel is out (from the first frame of its fade-in to the
    /// first of its fade-out) it takes every press on the panel, so nothing behind it is pressed.
    BoxHitArea* leaderPanelArea = nullptr;

    // Store links, settings of the app.
    std::string promoLink; ///< the cross-promoted app's page (game entry 42)
    std::string siteLink;  ///< the publisher's search page
    std::string rateLink;  ///< the app's own page

    void start() override;
    void update() override;

    /// Reads the back key, presses and releases of this frame.
    void readInput();
    /// The back key: closes the rate-us window or the leader panel when one is open, else quits.
    void handleBack();
    void onButton(MenuButtons::ButtonType type);
    Routine loadGame(int lvl);
    void playOpening();
    Routine openingSteps();
    void showLeaderPanel(bool isActive);
    Routine showLeaderSteps();
    Routine hideLeaderSteps();

private:
    void setLeaderColor(float alpha);
    void enableLeaderEntries(bool enabled);

    Ray ray_;
    std::optional<PickHit> hit_;
    MenuButtons::ButtonType pressedKind_ = MenuButtons::ButtonType::Play1;
    GameWheel* pressedWheel_ = nullptr;
    bool leaderPanelShown_ = false;
};
