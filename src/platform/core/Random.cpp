/*
 * Generates the number sequence and maps it onto ranges. Seed spreads one 64-bit value over four
 * state words, NextU32 steps them, and both Range overloads build on NextU32.
 */
#include "platform/core/Random.h"

namespace Zarno {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    // The two outputs come from different inputs of a one-to-one mix, so they cannot both be 0; an
    // all-zero state would yield zeros forever.
    const std::uint64_t a = SplitMix(x);
    const std::uint64_t b = SplitMix(x);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Random::NextU32() {
    // Result and t both need s_[1] before the steps below change it.
    const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, as the full int range overflows int. For Range(1, 7), a draw of 0x80000000
    // gives 3, so 4.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Multiply-shift maps 32 random bits onto the span without modulo bias worth measuring here.
    const std::uint64_t r = (static_cast<std::uint64_t>(NextU32()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r));
}

float Random::Range(float min, float maxInclusive) {
    // 24 bits over [0, 2^24] inclusive of both ends.
    const float unit = static_cast<float>(NextU32() % ((1u << 24) + 1u)) / static_cast<float>(1u << 24);
    return min + (maxInclusive - min) * unit;
}

}  // namespace Zarno
