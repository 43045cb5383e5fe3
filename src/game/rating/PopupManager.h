// The manager of the screen UI's sliding popups, chiefly the rating popup. Each button-menu start
// (countStart) counts under rateKey; once the count reaches the first popup's showDelayCount the popup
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

    /// The popups; the first one is the rating popup and carries the show delay.
    std::vector<Popup*> popups;
    Canvas* mainCanvas = nullptr;
    /// The preference key of the start counter (a setting).
    std::string rateKey;
    /// Whether the manager survives scene loads.
    bool keepOnLoads = false;

    static constexpr const char* kRatedKey = "isRate";
    static constexpr int kRatedMark = 42;

    void start() override;

    /// Counts a start and shows the rating popup when it is due.
    void countStart();
    bool canShow(const std::string& popupName);
    /// The back key: hides every shown popup as its "later" control does; false when none was shown.
    bool hideShown();
    int rated();
    /// The stored value; a missing key is stored as 0, logged, and read as -1 this once.
    static int readInt(Engine& engine, const std::string& key);
    static void writeInt(Engine& engine, const std::string& key, int value);
    Lang systemLanguage() const;
    static Lang systemLanguage(const std::string& languageCode);

private:
    /// Sets the popups up once, before the first countStart whichever comes first.
    void setUp();

    float topY_ = 0.0f;
    bool setUp_ = false;
};
