#pragma once
// Where a thing of the scene lies on the lesson's canvas: the spotlight is
// an interface element, the beds and stations it shows are world objects
// seen through the camera, and the screen's shape changes how one maps to
// the other. Positions are in the canvas units of `canvasElement` (the
// spotlight's parent), its centre at 0, 0. Each returns false while the
// canvas has not been laid out yet (the scene's first frame).
#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace tavelle::spot {

// A world point.
bool WorldToCanvas(const engine::GameObject& canvasElement, glm::vec3 world, glm::vec2& out);
// A box of `size` world units about a world point.
bool WorldBoxToCanvas(const engine::GameObject& canvasElement, glm::vec3 world, glm::vec2 size,
                      glm::vec2& centre, glm::vec2& canvasSize);
// An object's box: an interface element's rectangle, else its 2D collider's
// bounds; false for an object with neither.
bool ObjectBox(const engine::GameObject& canvasElement, const engine::GameObject& target, glm::vec2& centre,
               glm::vec2& size);

}  // namespace tavelle::spot
