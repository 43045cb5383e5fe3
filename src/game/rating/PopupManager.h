// The manager of the screen UI's sliding popups, chiefly the rating popup. Each button-menu start
// (ShowRate) counts under RateKey; once the count reaches the first popup's ShowDelayCount the popup
// slides in and the count starts again, until the player has gone to the rating page ("isRate" 42).
#pragma once

#include "engine/core/Component.h"
#include "game/rating/LangInfo.h"

#include <string>
#include <vector>

class Canvas;
class Popup;

class PopupManager final : public Component {
public:
    static PopupManager* Instance;

    /// The popups; the first one is the rating popup and carries the show delay.
    std::vector<Popup*> Popups;
    Canvas* MainCanvas = nullptr;
    /// The preference key of the start counter (a setting).
    std::string RateKey;
    /// Whether the manager survives scene loads.
    bool isDontDestroy = false;

    static constexpr const char* k_IsRate = "isRate";
    static constexpr int kRatedMark = 42;

    ~PopupManager() override;
    void awake() override;
    void start() override;

    /// Counts a start and shows the rating popup when it is due.
    void ShowRate();
    bool CanShowPopup(const std::string& popupName);
    /// The back key: hides every shown popup as its "later" control does; false when none was shown.
    bool HideShownPopups();
    int IsRate();
    /// The stored value; a missing key is stored as 0, logged, and read as -1 this once.
    static int GetIntPlPrefs(Engine& engine, const std::string& k_key);
    static void SetIntPlPrefs(Engine& engine, const std::string& k_key, int value);
    Lang GetSystemLanguage() const;
    static Lang GetSystemLanguage(const std::string& languageCode);

private:
    /// Sets the popups up once, before the first ShowRate whichever comes first.
    void setUp();

    float topY = 0.0f;
    bool m_SetUp = false;
};
