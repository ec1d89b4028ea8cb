/*
 * Holds the easing curves as stateless functions and a table that ties each Ease value to a name
 * and a function. The curves clamp their input first, and several are built by mirroring another
 * one. applyEase(), easeFromName() and easeName() all scan the same table, so a curve is reachable
 * by value or name only through its row there.
 */
#include "engine/tween/easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // the usual overshoot: about 10% past the end

float clamp01(float x) {
    if (!(x > 0.f)) return 0.f;  // also catches NaN
    return x < 1.f ? x : 1.f;
}

}  // namespace

float easeLinear(float x) { return clamp01(x); }

float easeInQuad(float x) {
    x = clamp01(x);
    return x * x;
}

float easeOutQuad(float x) {
    x = clamp01(x);
    return 1.f - (1.f - x) * (1.f - x);
}

// Two parabolas that meet at 0.5: x = 0.25 gives 0.125 and x = 0.75 gives 0.875.
float easeInOutQuad(float x) {
    x = clamp01(x);
    return x < 0.5f ? 2.f * x * x : 1.f - 2.f * (1.f - x) * (1.f - x);
}

float easeInSine(float x) { return 1.f - std::cos(clamp01(x) * kPi / 2.f); }
float easeOutSine(float x) { return std::sin(clamp01(x) * kPi / 2.f); }
float easeInOutSine(float x) { return 0.5f - 0.5f * std::cos(clamp01(x) * kPi); }

// The bracket is negative until x is about 0.63, which makes the dip: x = 0.5 gives about -0.088.
// At x = 1 it equals 1.
float easeInBack(float x) {
    x = clamp01(x);
    return x * x * ((kBack + 1.f) * x - kBack);
}

float easeOutBack(float x) { return 1.f - easeInBack(1.f - clamp01(x)); }

float easeOutElastic(float x) {
    x = clamp01(x);
    // The ends are returned directly because the formula misses them; at x = 1 it would give about
    // 1.0005.
    if (x == 0.f || x == 1.f) return x;
    // A decaying sine: three wobbles with period 0.3 around the end value.
    return std::pow(2.f, -10.f * x) * std::sin((x - 0.075f) * (2.f * kPi) / 0.3f) + 1.f;
}

float easeInElastic(float x) { return 1.f - easeOutElastic(1.f - clamp01(x)); }

// The whole part of x * segments picks the run and its parity the direction. With 3 segments, x =
// 0.4 scales to 1.2: run 1 goes down, giving 0.8. Counts below 1 are treated as 1.
float easeFlash(float x, int segments) {
    x = clamp01(x);
    if (segments < 1) segments = 1;
    if (x == 1.f) return (segments % 2 == 1) ? 1.f : 0.f;
    const float scaled = x * static_cast<float>(segments);
    const int index = static_cast<int>(scaled);
    const float within = scaled - static_cast<float>(index);
    return (index % 2 == 0) ? within : 1.f - within;
}

float easeInverseSquare(float x) {
    x = clamp01(x);
    return x < 0.5f ? 2.f * x * x : 1.f - 2.f * (1.f - x) * (1.f - x);
}

// The halves meet at 0.5, but the slope jumps there from 1 to 2.
float easeInverseSquareLastSlow(float x) {
    x = clamp01(x);
    return x < 0.5f ? x : 1.f - 2.f * (1.f - x) * (1.f - x);
}

// The halves meet at 0.5, where the slope drops from 2 to 1.
float easeInverseSquareLastSlowBack(float x) {
    x = clamp01(x);
    return x < 0.5f ? 2.f * x * x : x;
}

float easeInverseSquareMinus(float x) {
    x = clamp01(x);
    return x * x;
}

namespace {

struct EaseEntry {
    Ease ease;
    std::string_view name;
    float (*fn)(float);
};

// A function pointer cannot carry a default argument, so this wrapper fixes the segment count at
// its default.
float flashDefault(float x) { return easeFlash(x); }

// A new curve needs an Ease value, a row here and a larger array size.
constexpr std::array<EaseEntry, 16> kEases{{
    {Ease::Linear, "Linear", easeLinear},
    {Ease::InQuad, "InQuad", easeInQuad},
    {Ease::OutQuad, "OutQuad", easeOutQuad},
    {Ease::InOutQuad, "InOutQuad", easeInOutQuad},
    {Ease::InSine, "InSine", easeInSine},
    {Ease::OutSine, "OutSine", easeOutSine},
    {Ease::InOutSine, "InOutSine", easeInOutSine},
    {Ease::InBack, "InBack", easeInBack},
    {Ease::OutBack, "OutBack", easeOutBack},
    {Ease::InElastic, "InElastic", easeInElastic},
    {Ease::OutElastic, "OutElastic", easeOutElastic},
    {Ease::Flash, "Flash", flashDefault},
    {Ease::InverseSquare, "InverseSquare", easeInverseSquare},
    {Ease::InverseSquareLastSlow, "InverseSquareLastSlow", easeInverseSquareLastSlow},
    {Ease::InverseSquareLastSlowBack, "InverseSquareLastSlowBack", easeInverseSquareLastSlowBack},
    {Ease::InverseSquareMinus, "InverseSquareMinus", easeInverseSquareMinus},
}};

}  // namespace

float applyEase(Ease ease, float x) {
    for (const auto& e : kEases)
        if (e.ease == ease) return e.fn(x);
    return easeLinear(x);
}

// The match is exact, including case; `out` is left untouched when nothing matches.
bool easeFromName(std::string_view name, Ease& out) {
    for (const auto& e : kEases)
        if (e.name == name) {
            out = e.ease;
            return true;
        }
    return false;
}

std::string_view easeName(Ease ease) {
    for (const auto& e : kEases)
        if (e.ease == ease) return e.name;
    return "Linear";
}

}  // namespace engine
