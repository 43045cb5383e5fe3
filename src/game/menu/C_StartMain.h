// The main menu's controller: turns the back key and touches into menu actions (buttons, the game
// wheel, game entries), plays the menu's opening animation, fades the leader panel in and out, and
// offers the helpers that read and write the preference store (-1 for a missing key).
#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/core/Component.h"
#include "engine/drawing/Camera.h"
#include "engine/picking/HitArea.h"
#include "game/menu/C_Enums.h"

#include <optional>
#include <string>
#include <vector>

class C_Circle;
class LanguageChooser;
class WorldText;

class C_StartMain final : public Component, public AnimationEventReceiver {
public:
    void registerAnimationEvents(AnimationEvents& events) override;

    static C_StartMain* Instance;
    /// The wheel's front panel; lives for the whole run and only the wheel's turn changes it.
    static int m_ActiveGeme;

    /// The opening animation's elements, 0 to 12: 0 slides to (0.65, -4.5), 1 to the centre, 2 and 3 to
    /// the top corners; 5 and 6 unfold, 8 grows; 7, 9 and 11 (sprites) and 10 (a mesh) fade in; 12 holds
    /// the wheel's sphere hit area, off until the animation ends. 4 is not touched.
    std::vector<SceneObject*> ml_Menu;
    /// Alpha by time in seconds: 0 near 0, 1 near 1. The opening, the leader panel and the wheel use it.
    AnimationCurve manCurve;
    /// The leader panel's entries; each one's object carries a box hit area.
    std::vector<WorldText*> ml_AchivButton;
    /// The leader panel's own area: while the panel is out (from the first frame of its fade-in to the
    /// first of its fade-out) it takes every press on the panel, so nothing behind it is pressed.
    BoxHitArea* leaderPanelArea = nullptr;
    /// The language list over the menu; the back key closes it first.
    LanguageChooser* languageChooser = nullptr;

    // Store links, settings of the app.
    std::string m_PromoLink; ///< the cross-promoted app's page (game entry 42)
    std::string m_SiteLink;  ///< the publisher's search page
    std::string m_RateLink;  ///< the app's own page

    ~C_StartMain() override;
    void awake() override;
    void start() override;
    void update() override;

    /// Reads the back key, presses and releases of this frame.
    void f_Click();
    /// The back key: closes the rate-us window or the leader panel when one is open, else quits.
    void f_Back();
    void f_ButtonsClick(C_Enums::ButtonType type);
    Routine c_LoadLvl(int lvl);
    void f_StartAnimate();
    Routine c_StartAnamatte();
    void f_ShowLeaderPanel(bool isActive);
    Routine c_ShowLeader();
    Routine c_HideLeader();

    // Preference helpers: write and return at once; a missing key reads as -1.
    static int f_SetKey(Engine& engine, const std::string& key, int value);
    static int f_GetKey(Engine& engine, const std::string& key);
    static float f_SetKeyF(Engine& engine, const std::string& key, float value);
    static float f_GetKeyF(Engine& engine, const std::string& key);

private:
    void setLeaderColor(float alpha);
    void enableLeaderEntries(bool enabled);

    Ray m_Ray;
    std::optional<PickHit> m_RayCastHit;
    C_Enums::ButtonType me_ButType = C_Enums::ButtonType::Play1;
    C_Circle* mc_Circle = nullptr;
    bool isLeaderBoardPanelActive = false;
};
