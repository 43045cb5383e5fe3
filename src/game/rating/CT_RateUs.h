// The rate-us window: two lines of text in the player's language, five stars, OK and exit. It counts
// the app's starts under "RateUs", offers itself once the count reaches ShowCount (until the player has
// gone to the rating page, "RateButton" 666), slides down into view and, after a high enough star,
// opens the app's page in the store. It survives scene loads; the intro makes it.
//
// It draws on a canvas of its own, above every other canvas and the world. Its object stands at y 12.9
// when shown and its parts hang 12.9 units below it (their panels 1290 px below), so the hit areas that
// its presses are picked on stand on the screen exactly where their pictures are drawn.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/picking/HitArea.h"
#include "game/rating/CT_RateUsLang.h"
#include "game/rating/Enums.h"

#include <string>
#include <vector>

class TextLabel;

namespace TamskLibrary {

class CT_RateUs final : public Component {
public:
    static CT_RateUs* Instance;

    /// The app's id in the store: the rating link is "market://details?id=" + this.
    std::string AppPackageName;
    /// The "RateUs" count from which f_ShowAtempt shows the window.
    int ShowCount = 0;
    /// The texts per language; the entry at position 1 is the fallback.
    std::vector<CT_RateUsLang> ml_Ratelang;
    /// The stars in their order on screen, each named by its position in this list.
    std::vector<SceneObject*> ml_ListStars;
    /// The window's button hit areas: 0 OK, 1 exit (off while the window slides in).
    std::vector<BoxHitArea*> ml_buttonList;
    static constexpr const char* k_Rate = "RateUs";
    static constexpr const char* k_RateButton = "RateButton";
    TextLabel* mt_Label0 = nullptr;
    TextLabel* mt_Label1 = nullptr;
    /// The OK button: dimmed with its hit area off until a star is chosen, then opaque and pickable.
    SceneObject* buttonRate = nullptr;
    /// The OK button's alpha before a star is chosen: plainly there, plainly not yet to be pressed
    /// (the unchosen stars' half alpha).
    static constexpr float kOkDimmedAlpha = 0.5f;

    /// Where the window stands when shown (y), as the slide compares it.
    static constexpr float kShownY = 12.9f;
    /// Slide speed in units per second.
    static constexpr float kSlideSpeed = 10.0f;

    ~CT_RateUs() override;
    void awake() override;
    void start() override;
    void update() override;

    Enums::Local me_Locale() const { return locale; }
    void me_Locale(Enums::Local value) { locale = value; }

    void f_Init(Enums::Local local);
    void f_Init();
    /// The window's language for the engine's language code.
    static Enums::Local f_GetLang(Engine& engine);
    static Enums::Local f_GetLang(const std::string& languageCode);
    void f_setLocalization();
    static void f_setStartRateCount(Engine& engine);
    void f_ShowAtempt();
    /// f_ShowAtempt on the first call of this start of the game only: the menu offers the window the
    /// first time it opens after the intro, not on every return to it.
    void f_ShowAtemptOnce();
    void f_ShowRateWin();
    /// Shown or sliding in: the window takes every press until it closes.
    bool f_IsShown() const;
    /// The back key: closes a shown window as its exit button does; false when it was not shown.
    bool f_Back();
    Routine _SetRateWindow();
    void f_Click();
    void f_SetActiveStar(int index);
    void f_CloseRateWindow();
    static void f_ButtonPressedDown(SceneObject* obj);
    static void f_ButtonPressedUp(SceneObject* obj);
    static void f_IsRate(Engine& engine);
    static int f_SetKey(Engine& engine, const std::string& _key, int _value);
    static int f_GetKey(Engine& engine, const std::string& _key);

private:
    /// A hit on one of this window's own parts (never another window's).
    bool isOwnPart(const SceneObject& hit) const;
    void pressStar(SceneObject& star);
    /// Back to the look of a fresh show: no star chosen, OK transparent and off.
    void resetChoice();

    bool m_buttonRateIsPress = false;
    Enums::Local locale = Enums::Local::RUS;
    Vec3 startPos{0.0f};
    bool goRate = false;
    SceneObject* m_PressedButton = nullptr; ///< OK or exit, from its press until the release
    bool m_Initialised = false;
    bool m_Offered = false; ///< f_ShowAtemptOnce has run in this start of the game
};

} // namespace TamskLibrary
