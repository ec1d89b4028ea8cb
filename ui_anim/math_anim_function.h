#pragma once
// The easing curves of the game's timed animations, by their design names.
// They are the engine's inverse-square curves (engine/tween/easing.h), which
// clamp x to [0, 1] first; every caller passes a progress already in that
// range.
#include "engine/tween/easing.h"

namespace tavelle::MathAnimFunction {

// Quadratic ease-in-out: 2x² below one half, then 1 - 2(1 - x)².
inline float EasingInverseSquare(float x) { return engine::easeInverseSquare(x); }
// Linear start, eased end.
inline float EasingInverseSquareLastSlow(float x) { return engine::easeInverseSquareLastSlow(x); }
// Eased start, linear end.
inline float EasingInverseSquareLastSlowBack(float x) { return engine::easeInverseSquareLastSlowBack(x); }
// Ease-in: x².
inline float EasingInverseSquareMinus(float x) { return engine::easeInverseSquareMinus(x); }

}  // namespace tavelle::MathAnimFunction
