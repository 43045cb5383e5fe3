// The player's language as the game reads it, from whatever the system gives: "en-US", "zh_Hans_CN",
// "C". The same in every backend.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The language of `tag` lowercased (two or three letters), followed by the rest of the tag with "-"
/// between its parts, which tells plain Chinese from its regional forms ("zh-CN", "zh-TW"); games read
/// the language before it. The rest stops at the first character that is no letter, digit or
/// separator, and after 16 characters. A tag naming no language (empty, the C and POSIX locales,
/// anything else) gives "en".
std::string languageCode(std::string_view tag);

/// The languages the environment asks for, in order, as gettext reads them: the locale is the first
/// set of LC_ALL, LC_MESSAGES and LANG; when it names a language (not C or POSIX), LANGUAGE's
/// colon-separated list, if set, stands in its place. Each as languageCode gives it; empty when no
/// variable is set. `variable` reads one (getenv).
std::vector<std::string> environmentLanguages(const std::function<const char*(const char*)>& variable);

/// The tags of a colon-separated list ("de-DE:fr:en"), each as languageCode gives it.
std::vector<std::string> languageList(std::string_view tags);

/// Of `wanted`, the first language that `speaks` says the game has texts for; else the first wanted
/// (its rating prompts may still speak it), or "en" when nothing is wanted.
std::string preferredLanguage(const std::vector<std::string>& wanted,
                              const std::function<bool(const std::string&)>& speaks);
