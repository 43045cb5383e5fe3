/*
 * Counts starts in the preferences and shows the first popup once enough have passed, unless the
 * rated mark is stored. setUp prepares the popups a single time, from start or countStart,
 * whichever runs first. countStart then asks canShow and rated, and either shows the popup and
 * zeroes the count or raises it by one.
 */
#include "game/rating/PopupManager.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/rating/Popup.h"
#include "game/rating/SystemLanguage.h"

#include <algorithm>
#include <climits>

namespace {
/// Pixels above the top edge at which a sliding popup waits.
constexpr float kAboveTheTop = 90.0f;
} // namespace

void PopupManager::start() { setUp(); }

void PopupManager::setUp() {
    if (setUp_) return;
    setUp_ = true;
    // Heights are measured from the canvas centre, so half the height is the top edge: a canvas
    // 1920 high gives 960, and popups are set up with 960 + 90 = 1050.
    topY_ = mainCanvas ? mainCanvas->pixelSize().y / 2.0f : 0.0f;
    for (Popup* popup : popups)
        if (popup) popup->init(topY_ + kAboveTheTop, systemLanguage());
    if (keepOnLoads) object().keepOnSceneLoad();
}

void PopupManager::countStart() {
    setUp();
    if (popups.empty() || !popups.front()) {
        engine().log("PopupManager: no popup to show");
        return;
    }
    // canShow runs before the count is read because it stores a missing key as 0. With a delay of
    // 3, the first three starts store 1, 2 and 3; the fourth finds 3, shows the popup and stores
    // 0.
    bool due = canShow(rateKey);
    engine().log(due ? "True" : "False");
    int counter = engine().prefs().getInt(rateKey);
    if (due && rated() != kRatedMark) {
        popups.front()->show();
        writeInt(engine(), rateKey, 0);
    } else {
        writeInt(engine(), rateKey, counter < INT_MAX ? counter + 1 : counter); // stops, never wraps
    }
}

bool PopupManager::canShow(const std::string& popupName) {
    if (popups.empty() || !popups.front()) return false;
    int counter = readInt(engine(), popupName);
    // Due once the count has reached the delay, so a delay lowered by an update still shows; a counter
    // just created counts as 0.
    return std::max(counter, 0) >= popups.front()->data.showDelayCount;
}

bool PopupManager::hideShown() {
    bool hid = false;
    for (Popup* popup : popups)
        if (popup && popup->isShown()) {
            popup->hide();
            hid = true;
        }
    return hid;
}

// A missing key reads as -1 the first time and 0 afterwards; both differ from kRatedMark, so the
// player counts as not yet rated.
int PopupManager::rated() { return readInt(engine(), kRatedKey); }

int PopupManager::readInt(Engine& engine, const std::string& key) {
    if (!engine.prefs().hasKey(key)) {
        engine.prefs().setInt(key, 0);
        engine.log("Key not found,value set zero");
        return -1;
    }
    return engine.prefs().getInt(key);
}

void PopupManager::writeInt(Engine& engine, const std::string& key, int value) {
    engine.prefs().setInt(key, value);
}

Lang PopupManager::systemLanguage() const { return systemLanguage(engine().language()); }

Lang PopupManager::systemLanguage(const std::string& languageCode) {
    switch (systemLanguageOf(languageCode)) {
    case SystemLanguage::Russian: return Lang::Rus;
    case SystemLanguage::Spanish: return Lang::Spa;
    case SystemLanguage::Italian: return Lang::Ital;
    case SystemLanguage::German: return Lang::Ger;
    case SystemLanguage::Chinese: return Lang::Chi;
    default: return Lang::En;
    }
}
