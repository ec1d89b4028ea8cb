/*
 * Moves the object so that the point grabbed at the press stays under the pointer.
 */
#include "engine/input/draggable2d.h"

#include "engine/scene/game_object.h"

namespace engine {

void Draggable2D::onPointerDown(const PointerEvent& e) {
    grabOffset_ = glm::vec2(transform().position()) - glm::vec2(e.world);
    grabbed_ = true;
}

void Draggable2D::onDrag(const PointerEvent& e) {
    if (!grabbed_) return;
    // Starting from the current position keeps z, and the coordinate of a locked axis, unchanged.
    glm::vec3 p = transform().position();
    const glm::vec2 target = glm::vec2(e.world) + grabOffset_;
    if (!lockX) p.x = target.x;
    if (!lockY) p.y = target.y;
    transform().setPosition(p);
}

}  // namespace engine

ENGINE_COMPONENT(engine::Draggable2D, "Draggable2D")
