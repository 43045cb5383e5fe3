// Random draws as the game uses them: integer ranges exclude the upper bound (an empty range gives its
// lower bound), float ranges include both bounds. One generator, seedable, the same on every platform.
#pragma once

#include <cstdint>

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { reseed(seed); }
    void reseed(std::uint64_t seed);

    /// A whole number in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive);
    /// A float in [min, max], both bounds included.
    float range(float min, float max);
    /// 32 random bits.
    std::uint32_t next();

private:
    std::uint64_t state_[2];
};
