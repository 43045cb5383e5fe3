// A popup of the screen UI: slides down from above the screen (FromTop) or scales up (ScaleOn), shows
// its text in the player's language and offers the rate action, which opens the app's store page.
#pragma once

#include "engine/core/Component.h"
#include "game/rating/PopupData.h"

#include <string>

class TextLabel;

class Popup final : public Component {
public:
    PopupData data;
    TextLabel* rateText = nullptr;
    /// The app's store page; built at set-up from the app's own identifier.
    std::string storeUrl;
    /// A link for the other platform's store, prefixed with "itms-apps://" at set-up; nothing opens it.
    std::string otherStoreUrl;

    /// Per-frame steps of the motion: anchored pixels (FromTop) and scale (ScaleOn).
    static constexpr float kSlideStep = 25.0f;
    static constexpr float kScaleStep = 0.3f;

    /// Sets the popup up; `topY` is the line above the screen (canvas pixels from its centre).
    void init(float topY, Lang language);
    std::string rateTextFor(Lang language) const;
    void show();
    void hide();
    /// Shown or moving in: the last request was show.
    bool isShown() const { return shown_; }
    /// The rate control: marks the app rated, opens the store page and hides the popup.
    void rateApp();
    Routine slide();

private:
    bool shown_ = false;
};
