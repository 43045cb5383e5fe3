/*
 * Reduces locale names to language codes and picks one the game speaks. environmentLanguages reads
 * variables through a callback and passes their text to languageList or straight to languageCode;
 * preferredLanguage takes such a list, earliest entry first. No state is kept between calls.
 */
#include "platform/common/LanguageCode.h"

namespace {

// Compares ASCII ranges itself, so the process's C locale cannot change the answer.
bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isSeparator(char c) {
    return c == '-' || c == '_';
}

} // namespace

std::string languageCode(std::string_view tag) {
    std::size_t i = 0;
    std::string code;
    for (; i < tag.size() && !isSeparator(tag[i]); ++i)
        code.push_back(lower(tag[i]));
    bool letters = code.size() >= 2 && code.size() <= 3;
    for (char c : code)
        letters = letters && isLetter(c);
    if (!letters) return "en";

    std::string rest;
    // The leading separator counts towards the 16: "zh_Hans_CN" gives "zh" and then "-Hans-CN".
    for (; i < tag.size() && rest.size() < 16; ++i) {
        char c = tag[i];
        if (!isLetter(c) && !(c >= '0' && c <= '9') && !isSeparator(c)) break;
        rest.push_back(c == '_' ? '-' : c);
    }
    // A lone separator is dropped, so "en-" gives "en".
    return rest.size() > 1 ? code + rest : code;
}

std::vector<std::string> languageList(std::string_view tags) {
    std::vector<std::string> codes;
    // Empty pieces are skipped; the last piece sets start to size + 1, which ends the loop.
    for (std::size_t start = 0; start <= tags.size();) {
        std::size_t end = tags.find(':', start);
        if (end == std::string_view::npos) end = tags.size();
        if (end > start) codes.push_back(languageCode(tags.substr(start, end - start)));
        start = end + 1;
    }
    return codes;
}

std::vector<std::string> environmentLanguages(const std::function<const char*(const char*)>& variable) {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = variable(name); value && *value) {
            // Copied, since a later getenv call may overwrite the returned text.
            locale = value;
            break;
        }
    if (locale.empty()) return {};
    const std::string_view base = std::string_view(locale).substr(0, locale.find('.'));
    if (base == "C" || base == "POSIX") return {"en"}; // gettext reads no LANGUAGE under these
    if (const char* list = variable("LANGUAGE"); list && *list) {
        std::vector<std::string> codes = languageList(list);
        // A list of colons alone yields nothing, so the locale decides.
        if (!codes.empty()) return codes;
    }
    return {languageCode(locale)};
}

std::string preferredLanguage(const std::vector<std::string>& wanted,
                              const std::function<bool(const std::string&)>& speaks) {
    for (const std::string& code : wanted)
        if (speaks(code)) return code;
    return wanted.empty() ? "en" : wanted.front();
}
