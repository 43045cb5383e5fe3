// The rate-us window: two lines of text in the player's language, five stars, OK and exit. It counts
// the app's starts under "RateUs", offers itself once the count reaches showCount (until the player has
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
#include "game/rating/RateUsText.h"
#include "game/rating/RateUsLanguages.h"

#include <string>
#include <vector>

class TextLabel;

namespace rating {

class RateUsWindow final : public Component {
public:

    /// The app's id in the store: the rating link is "market://details?id=" + this.
    std::string appStoreId;
    /// The "RateUs" count from which offer shows the window.
    int showCount = 0;
    /// The texts per language; the entry at position 1 is the fallback.
    std::vector<RateUsText> texts;
    /// The stars in their order on screen, each named by its position in this list.
    std::vector<SceneObject*> stars;
    /// The window's button hit areas: 0 OK, 1 exit (off while the window slides in).
    std::vector<BoxHitArea*> buttonAreas;
    static constexpr const char* kStartsKey = "RateUs";
    static constexpr const char* kRatedKey = "RateButton";
    TextLabel* line0Label = nullptr;
    TextLabel* line1Label = nullptr;
    /// The OK button: dimmed with its hit area off until a star is chosen, then opaque and pickable.
    SceneObject* okButton = nullptr;
    /// The OK button's alpha before a star is chosen: plainly there, plainly not yet to be pressed
    /// (the unchosen stars' half alpha).
    static constexpr float kOkDimmedAlpha = 0.5f;

    /// Where the window stands when shown (y), as the slide compares it.
    static constexpr float kShownY = 12.9f;
    /// Slide speed in units per second.
    static constexpr float kSlideSpeed = 10.0f;

    void awake() override;
    void start() override;
    void update() override;

    RateUsLanguages::Language language() const { return language_; }
    void language(RateUsLanguages::Language value) { language_ = value; }

    void init(RateUsLanguages::Language local);
    void init();
    /// The window's language for the engine's language code.
    static RateUsLanguages::Language languageOf(Engine& engine);
    static RateUsLanguages::Language languageOf(const std::string& languageCode);
    void applyLanguage();
    static void countStart(Engine& engine);
    void offer();
    /// offer on the first call of this start of the game only: the menu offers the window the
    /// first time it opens after the intro, not on every return to it.
    void offerOnce();
    void show();
    /// Shown or sliding in: the window takes every press until it closes.
    bool isShown() const;
    /// The back key: closes a shown window as its exit button does; false when it was not shown.
    bool handleBack();
    Routine slideIn();
    void readInput();
    void chooseStar(int index);
    void close();
    static void pressDown(SceneObject* obj);
    static void pressUp(SceneObject* obj);
    static void markRated(Engine& engine);
    static int storeInt(Engine& engine, const std::string& key, int value);
    static int storedInt(Engine& engine, const std::string& key);

private:
    /// The first window made is the one that counts, shows and answers presses; a later one goes.
    bool isTheWindow() const;
    /// A hit on one of this window's own parts (never another window's).
    bool isOwnPart(const SceneObject& hit) const;
    void pressStar(SceneObject& star);
    /// Back to the look of a fresh show: no star chosen, OK transparent and off.
    void resetChoice();

    bool okPressed_ = false;
    RateUsLanguages::Language language_ = RateUsLanguages::Language::RUS;
    Vec3 startPosition_{0.0f};
    bool goRate_ = false;
    SceneObject* pressedButton_ = nullptr; ///< OK or exit, from its press until the release
    bool initialised_ = false;
    bool offered_ = false; ///< offerOnce has run in this start of the game
};

} // namespace rating
