#pragma once

#include <cstdint>

namespace Zarno {

// A seedable random source (xoshiro128**), identical on every platform for the same seed.
// Written here rather than with <random>: the standard fixes its engines' sequences but not what its
// distributions make of them, and levels, scripts and tests need the same numbers everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }
    void Seed(std::uint64_t seed);

    std::uint32_t NextU32();
    // Integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Float in [min, maxInclusive].
    float Range(float min, float maxInclusive);
    // Float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::uint32_t s_[4];
};

}  // namespace Zarno
