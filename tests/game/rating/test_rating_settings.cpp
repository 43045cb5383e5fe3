// The rating prompts' settings: the window's showCount and the popup's showDelayCount are whole numbers
// from 0 to 1000; anything else stops the start with a message naming the file and the field.
#include "game/common/GameSettings.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using nlohmann::json;

// Each case changes one field of the shared test settings, so a refusal can only come from that
// field.
TEST(RatingSettings, ShowCountsAreWholeNumbersFromZeroTo1000) {
    json base;
    std::ifstream(std::string(TEST_ASSETS) + "/settings.json") >> base;
    ScratchFolder folder("settings");
    const fs::path file = folder / "settings.json";
    struct Case {
        const char* field;
        json value; // null: the field is left out
        // For a refused case, this is the text expected right after the quoted field name and a
        // colon.
        const char* problem; // empty: accepted
    };
    // Both ends of the range, 0 and 1000, must load, while their neighbours -1 and 1001 must not.
    const std::vector<Case> cases = {
        {"showCount", 0, ""},
        {"showDelayCount", 1000, ""},
        {"showCount", -1, "must be between 0 and 1000"},
        {"showDelayCount", 1001, "must be between 0 and 1000"},
        {"showCount", "3", "expected a whole number"},
        {"showDelayCount", 2.5, "expected a whole number"},
        {"showCount", nullptr, "missing"},
        {"rateKey", "", "must not be empty"},
        {"rateKey", "AllPoints", "\"AllPoints\" is a key the game stores another value under"},
        {"rateKey", "RateUs", "\"RateUs\" is a key the game stores another value under"},
    };
    for (const Case& c : cases) {
        // A fresh copy keeps one case's bad value out of the next.
        json settings = base;
        // Assigning null would leave the key in the file, so the field is erased to be truly
        // absent.
        if (c.value.is_null())
            settings.erase(c.field);
        else
            settings[c.field] = c.value;
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before it is loaded.
        std::ofstream(file) << settings.dump();
        if (std::string(c.problem).empty()) {
            GameSettings loaded = loadGameSettings(file.string());
            // An accepted case for any field but showCount is compared with showDelayCount, so a
            // third field needs its own branch.
            EXPECT_EQ(std::string(c.field) == "showCount" ? loaded.showCount : loaded.showDelayCount, c.value.get<int>());
            continue;
        }
        try {
            loadGameSettings(file.string());
            ADD_FAILURE() << c.field << " " << c.value.dump() << " was accepted";
        } catch (const SettingsError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            // For showCount at -1 the message must contain "showCount": must be between 0 and
            // 1000, with the quotes around the name.
            EXPECT_NE(message.find(std::string("\"") + c.field + "\": " + c.problem), std::string::npos) << message;
        }
    }
}
