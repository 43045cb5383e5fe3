// The app's settings (assets/settings.json or --settings): store ids, the publisher's name, the
// window's size. A bad file or field stops the start with a message naming both.
#pragma once

#include <stdexcept>
#include <string>

struct GameSettings {
    std::string appStoreId;      ///< the app's id in the store: "market://details?id=" + this
    std::string publisherName;   ///< as the store spells it, words joined by "+"
    std::string promotedAppId;   ///< the cross-promoted app's store id
    std::string developerId;     ///< the publisher's developer id (the other-games page)
    std::string storeWebHost;    ///< the store's web site, for links where the system has no store handler
    std::string rateKey;         ///< preference key counting button-menu starts since the rating popup
    int showDelayCount = 3;      ///< button-menu starts counted before the rating popup shows
    int showCount = 3;           ///< app starts from which the rate-us window is offered
    int windowWidth = 450;
    int windowHeight = 720;

    std::string rateLink() const { return "market://details?id=" + appStoreId; }
    std::string publisherSearchLink() const { return "market://search?q=pub:" + publisherName; }
    std::string promotedAppLink() const { return "market://details?id=" + promotedAppId; }
    std::string otherGamesLink() const { return storeWebHost + "/store/apps/dev?id=" + developerId; }
};

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads and checks a settings file; throws SettingsError naming the file and the field.
GameSettings loadGameSettings(const std::string& file);
/// Checks the `content` of a settings file named `file`; throws SettingsError naming the file and the field.
GameSettings parseGameSettings(const std::string& content, const std::string& file);
