#pragma once
// A ray from the camera through a window point into the 2D world: the
// front-most collider there (or only `only`), with the texture coordinates
// of the point on it (0..1 from the bottom-left of its box, honouring the
// object's rotation and scale). Drawing canvases paint with this.
#include <glm/glm.hpp>
#include <optional>

#include "engine/physics/physics_system.h"

namespace engine {

class Engine;

std::optional<RaycastHit2D> raycastFromScreen(Engine& engine, glm::vec2 windowPoint,
                                              const Collider2D* only = nullptr);

}  // namespace engine
