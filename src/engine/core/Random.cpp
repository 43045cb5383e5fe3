/*
 * Expands one 64-bit seed into two state words, then steps them once per draw; both range
 * functions build on next, so equal seeds and equal calls give equal results.
 */
#include "engine/core/Random.h"

namespace {
// Advances `x` as it goes, so reseed gets two different words, never both zero, a state in which
// next would return 0 for ever.
std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

void Random::reseed(std::uint64_t seed) {
    state_[0] = splitMix(seed);
    state_[1] = splitMix(seed);
}

std::uint32_t Random::next() { // xorshift128+
    std::uint64_t s1 = state_[0];
    const std::uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return static_cast<std::uint32_t>((state_[1] + s0) >> 32);
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened before subtracting, because a span such as INT_MIN to INT_MAX does not fit an int.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    std::uint64_t limit = (0x100000000ull / span) * span;
    // For a span of 10 the limit is 4294967290, so the six highest draws are drawn again.
    std::uint64_t draw;
    do {
        draw = next();
    } while (draw >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::range(float min, float max) {
    // 24 bits fit a float exactly, and dividing by 2^24 - 1 makes 1 reachable.
    float unit = static_cast<float>(next() >> 8) / static_cast<float>((1u << 24) - 1); // [0, 1] inclusive
    return min + (max - min) * unit;
}
