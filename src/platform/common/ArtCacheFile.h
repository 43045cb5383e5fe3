// The file that keeps one rasterised picture on disk (see ArtCache): what it was made from (its key),
// its size, and its pixels compressed. Everything in it is checked before a pixel is used, so a file
// that was cut short, damaged, written by something else or made for another size is refused whole.
// No SDL.
//
// Layout, numbers little-endian:
//   8 bytes   "BWART\r\n" and the format's version (2)
//   u32       key length, then the key's bytes
//   u32, u32  width and height in pixels
//   16 bytes  the first 16 hex digits of the SHA-256 of all the bytes before them: a size damaged, or
//             its width and height swapped (the same number of pixels), is refused
//   u64       payload length: the rest of the file, exactly
//   payload   one zstd frame of width * height * 4 bytes (ARGB8888 words in native order, rows top to
//             bottom, no padding), with its content size and checksum
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace art_cache_file {

/// The most pixels a file may hold (a 16384 x 16384 picture).
constexpr std::uint64_t kMaxPixels = std::uint64_t(16384) * 16384;

/// The whole file for `width` x `height` pixels (`pixels`: width * height 32-bit words, no padding).
std::string encode(const std::string& key, int width, int height, const void* pixels);

/// Where decode puts a picture of `width` x `height`: room for width * height words, or null when a
/// picture of that size is not what the caller can take.
using Room = std::function<void*(int width, int height)>;

/// Reads the pixels of `file` into the room given for its size when it is a sound file of `key`;
/// otherwise false with `problem` set ("cut short", "made from other art ...", ...). The room may be
/// partly written on failure.
bool decode(std::string_view file, const std::string& key, const Room& room, std::string& problem);

} // namespace art_cache_file
