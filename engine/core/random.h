#pragma once
// The game's one seedable random source. Every rule that draws by chance
// takes this object, so tests and the headless runner can fix the seed.
//
// Bounds:
//   range(a, b)          integers a <= n <  b (half-open, for indexing lists)
//   rangeInclusive(a, b) integers a <= n <= b
//   rangeFloat(a, b)     floats   a <= x <= b
//   value01()            floats   0 <= x <= 1
// A range with b <= a (or b < a for inclusive ranges) returns a.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void seed(uint64_t s) { engine_.seed(s); }

    int range(int minInclusive, int maxExclusive);
    int rangeInclusive(int minInclusive, int maxInclusive);
    float rangeFloat(float minInclusive, float maxInclusive);
    float value01();
    uint64_t next() { return engine_(); }

private:
    uint64_t below(uint64_t bound);  // uniform in [0, bound)
    std::mt19937_64 engine_;
};

}  // namespace engine
