/*
 * Appends each child's local x and y to the points already configured, once, when the object
 * awakes.
 */
#include "stations/points_draw.h"

#include "engine/scene/game_object.h"

namespace tavelle {

void PointsDraw::awake() {
    for (const auto& child : gameObject()->children()) {
        const glm::vec3& p = child->transform().localPosition();
        points.emplace_back(p.x, p.y);
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::PointsDraw, "PointsDraw")
