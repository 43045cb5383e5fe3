// The player's language as both rating prompts read it: the system's language (or --lang), given as a
// code such as "ru", "pt-BR" or "zh-Hans". Plain Chinese ("zh") is Chinese; Chinese named with a region
// or a script is told apart, and the prompts show it their English texts.
#pragma once

#include <string>

enum class SystemLanguage {
    English, French, German, Polish, Portuguese, Russian, Ukrainian, Belarusian, Spanish, Italian, Greek,
    Chinese, ChineseRegional, Czech, Dutch, Other
};

/// The language of a code ("en", "en-GB", "uk_UA", "zh", "zh-TW"); case does not matter.
SystemLanguage systemLanguageOf(const std::string& code);
