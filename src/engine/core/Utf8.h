// Texts shown or dumped must be valid UTF-8 (the dump's JSON writer refuses anything else): bytes that
// do not form a character are replaced by U+FFFD, so a bad string shows a mark instead of stopping a run.
#pragma once

#include <string>
#include <string_view>

bool isValidUtf8(std::string_view text);
/// `text` unchanged when valid; otherwise each malformed byte becomes U+FFFD.
std::string validUtf8(std::string_view text);
