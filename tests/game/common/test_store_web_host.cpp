// The store's web site in the settings: links are built on it and opened for the player, so it must be
// https:// and a host name only. A user part would open another host than the one it shows
// ("https://store.example@127.0.0.1" opens 127.0.0.1); a port or a path is refused too.
#include "game/common/GameSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

TEST(StoreWebHost, OnlyAnHttpsHostNameIsAccepted) {
    nlohmann::json base;
    std::ifstream(std::string(TEST_ASSETS) + "/settings.json") >> base;
    struct Case {
        const char* host;
        const char* problem; // empty: accepted
    };
    for (const Case& c : {Case{"https://play.google.com", ""}, Case{"https://play.google.com/", ""},
                          Case{"https://store-2.example.org", ""},
                          Case{"http://play.google.com", "must start with https://"},
                          Case{"https://", "must name a host"},
                          Case{"https://play.google.com@127.0.0.1", "must not carry a user part"},
                          Case{"https://user:secret@play.google.com", "must not carry a user part"},
                          Case{"https://play.google.com:8443", "must not carry a port"},
                          Case{"https://play.google.com/store", "without a path"},
                          Case{"https://play.google.com?x=1", "without a path"},
                          Case{"https://play.google.com#top", "without a path"},
                          Case{"https://play.google.com\\@evil", "must not carry a user part"},
                          Case{"https://play.goo%67le.com", "letters, digits"},
                          Case{"https://.example", "letters, digits"}}) {
        nlohmann::json settings = base;
        settings["storeWebHost"] = c.host;
        const std::string problem = c.problem;
        try {
            GameSettings loaded = parseGameSettings(settings.dump(), "settings.json");
            EXPECT_EQ(problem, "") << c.host << " was accepted";
            EXPECT_EQ(loaded.storeWebHost, c.host);
        } catch (const SettingsError& error) {
            const std::string message = error.what();
            EXPECT_NE(problem, "") << c.host << " was refused: " << message;
            EXPECT_EQ(message.rfind("settings file settings.json: field \"storeWebHost\": ", 0), 0u) << message;
            EXPECT_NE(message.find(problem), std::string::npos) << c.host << ": " << message;
        }
    }
}
