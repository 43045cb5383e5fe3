// The player's language as the game reads it, from whatever the system gives: "en-US", "zh_Hans_CN",
// "C". The same in every backend.
#pragma once

#include <string>
#include <string_view>

/// The language of `tag` lowercased (two or three letters), followed by the rest of the tag with "-"
/// between its parts, which tells plain Chinese from its regional forms ("zh-CN", "zh-TW"); games read
/// the language before it. The rest stops at the first character that is no letter, digit or
/// separator, and after 16 characters. A tag naming no language (empty, the C and POSIX locales,
/// anything else) gives "en".
std::string languageCode(std::string_view tag);
