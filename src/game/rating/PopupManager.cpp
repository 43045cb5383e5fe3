#include "game/rating/PopupManager.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/rating/Popup.h"
#include "game/rating/SystemLanguage.h"

#include <algorithm>
#include <climits>

PopupManager* PopupManager::Instance = nullptr;

namespace {
/// Pixels above the top edge at which a sliding popup waits.
constexpr float kAboveTheTop = 90.0f;
} // namespace

PopupManager::~PopupManager() {
    if (Instance == this) Instance = nullptr;
}

void PopupManager::awake() { Instance = this; }

void PopupManager::start() { setUp(); }

void PopupManager::setUp() {
    if (m_SetUp) return;
    m_SetUp = true;
    topY = MainCanvas ? MainCanvas->pixelSize().y / 2.0f : 0.0f;
    for (Popup* popup : Popups)
        if (popup) popup->Init(topY + kAboveTheTop, GetSystemLanguage());
    if (isDontDestroy) object().keepOnSceneLoad();
}

void PopupManager::ShowRate() {
    setUp();
    if (Popups.empty() || !Popups.front()) {
        engine().log("PopupManager: no popup to show");
        return;
    }
    bool due = CanShowPopup(RateKey);
    engine().log(due ? "True" : "False");
    int counter = engine().prefs().getInt(RateKey);
    if (due && IsRate() != kRatedMark) {
        Popups.front()->ShowPopup();
        SetIntPlPrefs(engine(), RateKey, 0);
    } else {
        SetIntPlPrefs(engine(), RateKey, counter < INT_MAX ? counter + 1 : counter); // stops, never wraps
    }
}

bool PopupManager::CanShowPopup(const std::string& popupName) {
    if (Popups.empty() || !Popups.front()) return false;
    int counter = GetIntPlPrefs(engine(), popupName);
    // Due once the count has reached the delay, so a delay lowered by an update still shows; a counter
    // just created counts as 0.
    return std::max(counter, 0) >= Popups.front()->data.ShowDelayCount;
}

bool PopupManager::HideShownPopups() {
    bool hid = false;
    for (Popup* popup : Popups)
        if (popup && popup->IsShown()) {
            popup->HidePopup();
            hid = true;
        }
    return hid;
}

int PopupManager::IsRate() { return GetIntPlPrefs(engine(), k_IsRate); }

int PopupManager::GetIntPlPrefs(Engine& engine, const std::string& k_key) {
    if (!engine.prefs().hasKey(k_key)) {
        engine.prefs().setInt(k_key, 0);
        engine.log("Key not found,value set zero");
        return -1;
    }
    return engine.prefs().getInt(k_key);
}

void PopupManager::SetIntPlPrefs(Engine& engine, const std::string& k_key, int value) {
    engine.prefs().setInt(k_key, value);
}

Lang PopupManager::GetSystemLanguage() const { return GetSystemLanguage(engine().language()); }

Lang PopupManager::GetSystemLanguage(const std::string& languageCode) {
    switch (systemLanguageOf(languageCode)) {
    case SystemLanguage::Russian: return Lang::Rus;
    case SystemLanguage::Spanish: return Lang::Spa;
    case SystemLanguage::Italian: return Lang::Ital;
    case SystemLanguage::German: return Lang::Ger;
    case SystemLanguage::Chinese: return Lang::Chi;
    default: return Lang::En;
    }
}
