// Which languages the environment asks for, read as gettext reads them, and which of them the game
// then speaks.
#include "platform/common/LanguageCode.h"

#include <gtest/gtest.h>

#include <map>

// Each row is a whole environment held in a map, so the cases leave the process's own variables
// alone and need no restoring afterwards.
TEST(LanguageCodes, TheEnvironmentAsksAsGettextReadsIt) {
    using Env = std::map<std::string, std::string>;
    struct Case {
        Env env;
        std::vector<std::string> wanted;
        const char* why;
    };
    const Case cases[] = {
        {{}, {}, "nothing set"},
        {{{"LANG", "ru_RU.UTF-8"}}, {"ru-RU"}, "the locale"},
        {{{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, {"de-DE"}, "LC_MESSAGES before LANG"},
        {{{"LANG", "ru_RU"}, {"LC_MESSAGES", "de_DE"}, {"LC_ALL", "fr_FR"}}, {"fr-FR"}, "LC_ALL first"},
        {{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "sv:de_AT:fr"}}, {"sv", "de-AT", "fr"}, "LANGUAGE's list"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {"en"}, "no LANGUAGE under the C locale"},
        {{{"LANGUAGE", "de"}}, {}, "LANGUAGE alone, without a locale"},
        {{{"LC_ALL", ""}, {"LANG", "el_GR.UTF-8"}}, {"el-GR"}, "an empty variable counts as unset"},
    };
    for (const Case& c : cases) {
        // Gives null for a name the row lacks but a pointer to "" for LC_ALL in the last row,
        // keeping unset and empty apart. The pointers stay valid because the row owns the strings.
        const auto variable = [&c](const char* name) -> const char* {
            auto found = c.env.find(name);
            return found == c.env.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(environmentLanguages(variable), c.wanted) << c.why;
    }
}

TEST(LanguageCodes, TheFirstWantedLanguageTheGameSpeaksWins) {
    // A prefix test: "de-AT" passes as well as plain "de", while English must match exactly.
    const auto speaks = [](const std::string& code) { return code.rfind("de", 0) == 0 || code == "en"; };
    EXPECT_EQ(preferredLanguage({"sv", "de-AT", "en"}, speaks), "de-AT");
    EXPECT_EQ(preferredLanguage({"uk", "sv"}, speaks), "uk"); // none spoken: the first, for the rating prompts
    EXPECT_EQ(preferredLanguage({}, speaks), "en");
    // Order is kept, the empty entry between the two colons is dropped, and the underscore becomes
    // a hyphen.
    EXPECT_EQ(languageList("de-DE:fr::zh_Hans"), (std::vector<std::string>{"de-DE", "fr", "zh-Hans"}));
}
