/*
 * Turns a locale code into a SystemLanguage by cutting it at the first separator, lowering the
 * case of the part before it and looking that part up in a table.
 */
#include "game/rating/SystemLanguage.h"

#include <array>
#include <utility>

SystemLanguage systemLanguageOf(const std::string& code) {
    std::string language, rest;
    for (std::size_t i = 0; i < code.size(); ++i) {
        char c = code[i];
        if (c == '-' || c == '_' || c == '.' || c == '@') {
            // Keeps the separator, which the Chinese check below needs: "zh_TW" leaves "_TW",
            // "zh.UTF-8" leaves ".UTF-8".
            rest = code.substr(i);
            break;
        }
        // Lowers only A to Z, independent of the C locale, so "PT-br" gives "pt".
        language += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    static const std::array<std::pair<const char*, SystemLanguage>, 14> kCodes{{
        {"en", SystemLanguage::English},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
        {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
        {"uk", SystemLanguage::Ukrainian},  {"be", SystemLanguage::Belarusian}, {"es", SystemLanguage::Spanish},
        {"it", SystemLanguage::Italian},    {"el", SystemLanguage::Greek},      {"cs", SystemLanguage::Czech},
        {"nl", SystemLanguage::Dutch},      {"zh", SystemLanguage::Chinese},
    }};
    for (const auto& [name, value] : kCodes) {
        // The whole part must match: "eng" is not "en" and ends as Other, as does an empty code.
        if (language != name) continue;
        // A locale's encoding (".UTF-8") names no region; anything else after "zh" does.
        if (value == SystemLanguage::Chinese && !rest.empty() && rest[0] != '.') return SystemLanguage::ChineseRegional;
        return value;
    }
    return SystemLanguage::Other;
}
