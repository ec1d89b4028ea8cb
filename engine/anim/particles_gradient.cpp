/*
 * Blends a colour from unsorted keys in one pass, by finding the neighbours on both sides of the
 * time.
 */
#include "engine/anim/particles_gradient.h"

namespace engine {

glm::vec4 evaluateGradient(const std::vector<GradientKey>& keys, float time) {
    if (keys.empty()) return glm::vec4(1.f);
    const GradientKey* below = nullptr;  // latest key at or before `time`
    const GradientKey* above = nullptr;  // earliest key at or after `time`
    for (const auto& k : keys) {
        if (k.time <= time && (!below || k.time >= below->time)) below = &k;
        if (k.time >= time && (!above || k.time < above->time)) above = &k;
    }
    if (!below) return above->color;
    if (!above) return below->color;
    const float span = above->time - below->time;
    // Both neighbours share one time when `time` hits a key; returning here avoids dividing by
    // zero, and the last-listed duplicate wins.
    if (span <= 0.f) return below->color;
    return glm::mix(below->color, above->color, (time - below->time) / span);
}

}  // namespace engine
