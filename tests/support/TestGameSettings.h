// The game's settings as the scene tests run it: store links that name test apps, so no test's link can
// be taken for the real game's.
#pragma once

#include "game/common/GameSettings.h"

#include <string>

inline GameSettings testGameSettings(const std::string& appStoreId) {
    GameSettings settings;
    settings.appStoreId = appStoreId;
    settings.publisherName = "Test+Maker";
    settings.promotedAppId = "game.test.other";
    return settings;
}
