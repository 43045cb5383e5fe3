// UTF-8 as the game reads it: texts shown or dumped must be valid UTF-8 (the dump's JSON writer refuses
// anything else), and the text layout works on codepoints. One reading everywhere: a byte that does not
// begin a well-formed character (a stray continuation byte, a character cut short, an overlong form, a
// surrogate, a value past U+10FFFF) stands for U+FFFD, so a bad string shows a mark instead of stopping
// a run.
#pragma once

#include <string>
#include <string_view>

bool isValidUtf8(std::string_view text);
/// `text` unchanged when valid; otherwise each malformed byte becomes U+FFFD.
std::string validUtf8(std::string_view text);
/// The well-formed character at `at`: its length in bytes (1 to 4) with `codepoint` set, or 0 (and
/// `codepoint` untouched) when the bytes there do not form one.
std::size_t readUtf8(std::string_view text, std::size_t at, char32_t& codepoint);
/// Codepoints of UTF-8 text; each malformed byte reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
void appendUtf8(std::string& out, char32_t codepoint);
/// The capital of a small letter of the Latin, Greek and Cyrillic scripts the game's languages use
/// ('a' to 'A', U+00E9 to U+00C9, U+010D to U+010C, U+03AC to U+0386, U+0436 to U+0416); any other
/// codepoint as it is.
char32_t capitalLetter(char32_t letter);
/// `text` with its first letter a capital (a sentence's start), the rest as it is.
std::string withCapitalStart(std::string_view text);
