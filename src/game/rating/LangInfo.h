// The popups' languages and one popup text in one of them.
#pragma once

#include <string>

enum class Lang { Rus = 0, En = 1, Spa = 2, Ital = 3, Ger = 4, Chi = 5 };

struct LangInfo {
    Lang lang = Lang::En;
    std::string text;
};
