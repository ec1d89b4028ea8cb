/*
 * Finds a 2D collider by window point: InputSystem maps the point to the world and PhysicsSystem
 * casts there; without either system the result is empty.
 */
#include "engine/input/screen_raycast.h"

#include "engine/app/engine.h"
#include "engine/input/input_system.h"

namespace engine {

std::optional<RaycastHit2D> raycastFromScreen(Engine& engine, glm::vec2 windowPoint, const Collider2D* only) {
    InputSystem* input = engine.system<InputSystem>();
    PhysicsSystem* physics = engine.system<PhysicsSystem>();
    if (!input || !physics) return std::nullopt;
    return physics->raycast(glm::vec2(input->screenToWorld(windowPoint)), only);
}

}  // namespace engine
