#pragma once
// The easing curves of the game's timed animations, for x in [0, 1].
namespace tavelle::MathAnimFunction {

// Quadratic ease-in-out: 2x² below one half, then 1 - 2(1 - x)².
inline float EasingInverseSquare(float x) {
    return x < 0.5f ? 2.f * x * x : 1.f - 2.f * (1.f - x) * (1.f - x);
}
// Linear start, eased end.
inline float EasingInverseSquareLastSlow(float x) { return x < 0.5f ? x : 1.f - 2.f * (1.f - x) * (1.f - x); }
// Eased start, linear end.
inline float EasingInverseSquareLastSlowBack(float x) { return x < 0.5f ? 2.f * x * x : x; }
inline float EasingInverseSquareMinus(float x) { return x * x; }

}  // namespace tavelle::MathAnimFunction
