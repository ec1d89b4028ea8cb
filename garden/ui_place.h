#pragma once
// Positions and sizes of interface objects as the garden's panel
// animations use them: the RectTransform's anchored position (x, y; depth
// is the transform's z) and size, in canvas reference units.
#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace tavelle::ui_place {

glm::vec3 Position(const engine::GameObject* o);
void SetPosition(engine::GameObject* o, const glm::vec3& p);
glm::vec2 Size(const engine::GameObject* o);
void SetSize(engine::GameObject* o, const glm::vec2& s);
// The canvas's reference width (1080 on a portrait phone), the "screen
// width" of the panel layouts.
float ScreenWidth(const engine::GameObject* o);

}  // namespace tavelle::ui_place
