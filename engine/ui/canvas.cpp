/*
 * Works out how many output pixels one reference pixel covers, after turning the reference to suit
 * the landscape flag.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_COMPONENT(Canvas, "Canvas")

float canvasScale(const glm::vec2& output, const glm::vec2& reference, float match) {
    // The logarithms below need positive ratios, so an empty size gives a neutral scale.
    if (reference.x <= 0 || reference.y <= 0 || output.x <= 0 || output.y <= 0) return 1.f;
    match = std::clamp(match, 0.f, 1.f);
    // Blend in log space, so a 0.5 match of 2x width and 0.5x height is 1x.
    const float lw = std::log2(output.x / reference.x);
    const float lh = std::log2(output.y / reference.y);
    // Output 2160 x 2160 on reference 1080 x 2160 gives lw 1 and lh 0; match 0.5 yields 2^0.5,
    // about 1.41.
    return std::exp2(lw + (lh - lw) * match);
}

glm::vec2 Canvas::reference(const glm::vec2& output) const {
    glm::vec2 ref = referenceResolution;
    const bool refPortrait = ref.y >= ref.x;
    // Equal flags mean a mismatch: upright sides with landscape set, or wide sides without it.
    if (landscape == refPortrait) std::swap(ref.x, ref.y);
    (void)output;
    return ref;
}

float Canvas::scaleFor(const glm::vec2& output) const {
    return canvasScale(output, reference(output), matchWidthOrHeight);
}

}  // namespace engine
