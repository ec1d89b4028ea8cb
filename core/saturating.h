#pragma once
// Counts and amounts from the store are 32-bit integers that the player's
// data, a damaged file or an old build may have taken to either end of
// their range. Sums of them stop at the ends instead of wrapping around.
#include <algorithm>
#include <climits>
#include <cstdint>

namespace tavelle {

// a + b, held inside the int range.
inline int AddSaturated(int a, int64_t b) {
    // b may itself lie outside int64's reach of a sum: clamp it first.
    const int64_t held = std::clamp<int64_t>(b, INT64_MIN / 2, INT64_MAX / 2);
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + held, INT_MIN, INT_MAX));
}

}  // namespace tavelle
