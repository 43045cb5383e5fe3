// SHA-256 (FIPS 180-4): the digest that names a piece of art by its bytes, so that a changed file can
// never be taken for the one it replaced. No SDL.
#pragma once

#include <string>
#include <string_view>

/// The SHA-256 digest of `bytes` as 64 lower-case hex digits.
std::string sha256Hex(std::string_view bytes);
