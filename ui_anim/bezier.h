#pragma once
// The cubic Bézier point of the game's path animations; t is clamped to [0, 1].
#include <glm/glm.hpp>

#include "engine/tween/curves.h"

namespace tavelle::Bezier {

inline glm::vec3 GetPoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                          float t) {
    return engine::cubicBezierPoint(p0, p1, p2, p3, t);
}

}  // namespace tavelle::Bezier
