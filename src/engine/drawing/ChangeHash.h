// A running hash of the values that drawing reads, for drawing only when something changed: the engine's
// look hash (transforms, activation, renderers' and UI parts' fields, built without making the draw
// list, so a frame at rest is found unchanged by one cheap pass over the objects) and the hashes of draw
// lists and their items that backends compare. Values, not writes, count: setting the same scale again
// hashes the same.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

class ChangeHash {
public:
    template <class T> ChangeHash& add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>, "hash plain values; strings go through text()");
        bytes(&value, sizeof value);
        return *this;
    }
    ChangeHash& text(std::string_view value) {
        add(value.size());
        bytes(value.data(), value.size());
        return *this;
    }
    std::uint64_t value() const { return value_ ^ (value_ >> 29); }

private:
    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; size >= 8; p += 8, size -= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            mix(word);
        }
        if (size > 0) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, size);
            mix(word ^ (static_cast<std::uint64_t>(size) << 56));
        }
    }
    void mix(std::uint64_t word) {
        value_ = (value_ ^ word) * 0x9e3779b97f4a7c15ull;
        value_ ^= value_ >> 32;
    }
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};
