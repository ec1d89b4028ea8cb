#pragma once
// Easing curves: each maps a progress x in [0, 1] to an eased fraction.
// Every curve gives 0 at x = 0 and 1 at x = 1 (back and elastic overshoot
// in between); inputs outside [0, 1] are clamped first.
//
// The inverse-square family are the game's own curves:
//   easeInverseSquare(x)             2x² below 0.5, else 1 − 2(1 − x)²
//   easeInverseSquareLastSlow(x)     x below 0.5,   else 1 − 2(1 − x)²
//   easeInverseSquareLastSlowBack(x) 2x² below 0.5, else x
//   easeInverseSquareMinus(x)        x²
#include <functional>
#include <string_view>

namespace engine {

float easeLinear(float x);
float easeInQuad(float x);
float easeOutQuad(float x);
float easeInOutQuad(float x);
float easeInSine(float x);
float easeOutSine(float x);
float easeInOutSine(float x);
float easeInBack(float x);   // pulls back below 0 before rising
float easeOutBack(float x);  // overshoots above 1 before settling
float easeInElastic(float x);
float easeOutElastic(float x);
// A blink: `segments` straight runs alternating up and down (0→1→0→1 for 3).
// An odd count ends at 1, so the target is reached; an even count ends back at 0.
float easeFlash(float x, int segments = 3);
float easeInverseSquare(float x);
float easeInverseSquareLastSlow(float x);
float easeInverseSquareLastSlowBack(float x);
float easeInverseSquareMinus(float x);

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InElastic,
    OutElastic,
    Flash,
    InverseSquare,
    InverseSquareLastSlow,
    InverseSquareLastSlowBack,
    InverseSquareMinus,
};

using EaseFunction = std::function<float(float)>;

float applyEase(Ease ease, float x);
// Curve by name ("Linear", "InOutQuad", "InverseSquare"...); false when unknown.
bool easeFromName(std::string_view name, Ease& out);
std::string_view easeName(Ease ease);

}  // namespace engine
