/*
 * Derives bounded integers and floats from the engine's raw 64-bit output. The integer ranges turn
 * their bounds into a span and shift the result of below, while rangeFloat scales value01. A range
 * with only one possible result returns without drawing, so it does not advance the sequence of a
 * fixed seed.
 */
#include "engine/core/random.h"

namespace engine {

// Lemire's multiply-and-reject method: unbiased and identical on every
// standard library (std::uniform_int_distribution is not).
uint64_t Random::below(uint64_t bound) {
    if (bound <= 1) return 0;
    unsigned __int128 m = static_cast<unsigned __int128>(engine_()) * bound;
    uint64_t low = static_cast<uint64_t>(m);
    if (low < bound) {
        // This is 2^64 mod bound, the count of low values to reject. For bound 3 it is 1, so only
        // a draw of 0 is repeated and the other 2^64 - 1 draws split evenly in three.
        const uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            m = static_cast<unsigned __int128>(engine_()) * bound;
            low = static_cast<uint64_t>(m);
        }
    }
    return static_cast<uint64_t>(m >> 64);
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the difference can exceed an int. For range(-2, 3) the span is 5 and
    // the results are -2 to 2.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(below(span)));
}

int Random::rangeInclusive(int minInclusive, int maxInclusive) {
    if (maxInclusive < minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxInclusive) - minInclusive) + 1;
    return static_cast<int>(minInclusive + static_cast<int64_t>(below(span)));
}

float Random::value01() {
    // 24 random bits over 2^24 - 1, so both 0 and 1 can come out.
    return static_cast<float>(engine_() >> 40) / 16777215.0f;
}

float Random::rangeFloat(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    const float x = minInclusive + (maxInclusive - minInclusive) * value01();
    // Rounding can carry the sum just past the maximum.
    return x > maxInclusive ? maxInclusive : x;
}

}  // namespace engine
