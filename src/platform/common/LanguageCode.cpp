/*
 * Lowercases the tag up to its first separator, takes that as the language only when it is two or
 * three ASCII letters, then appends a bounded, normalised remainder.
 */
#include "platform/common/LanguageCode.h"

namespace {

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
    for (; i < tag.size() && rest.size() < 16; ++i) {
        char c = tag[i];
        if (!isLetter(c) && !(c >= '0' && c <= '9') && !isSeparator(c)) break;
        rest.push_back(c == '_' ? '-' : c);
    }
    // A rest of one character is a bare separator, so "en_" gives "en"; in "en_US.UTF-8" the dot
    // ends the copy, giving "en-US".
    return rest.size() > 1 ? code + rest : code;
}
