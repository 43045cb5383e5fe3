// The player's language from what the desktop's locale or the browser's language list gives.
#include "platform/common/LanguageCode.h"

#include <gtest/gtest.h>

TEST(LanguageCode, ReadsTheLanguageAndKeepsItsRegion) {
    struct Case {
        const char* tag;
        const char* code;
    };
    const Case cases[] = {
        {"en", "en"},
        {"EN-us", "en-us"},         // the language lowercased, the rest as given
        {"ru-RU", "ru-RU"},
        {"zh_TW", "zh-TW"},         // POSIX style
        {"zh-Hans-CN", "zh-Hans-CN"},
        {"fil-PH", "fil-PH"},       // three letters
        {"de-", "de"},              // nothing after the separator
        {"pt-BR.UTF-8", "pt-BR"},   // the rest stops at the first odd character
        {"es-419", "es-419"},
        {"en-abcdefghijklmnopqrstuvwxyz", "en-abcdefghijklmno"}, // at most 16 after the language
        {"", "en"},
        {"C", "en"},
        {"POSIX", "en"},
        {"c-US", "en"},
        {"e1-US", "en"},
        {"-US", "en"},
        {"zh\"<script>", "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageCode(c.tag), c.code) << '"' << c.tag << '"';
}
