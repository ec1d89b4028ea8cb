#pragma once
// Positions and sizes of interface objects as the garden's panel
// animations use them: the RectTransform's anchored position (x, y; depth
// is the transform's z) and size, in canvas reference units.
#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace tavelle::ui_place {

glm::vec3 Position(const engine::GameObject* o);
void SetPosition(engine::GameObject* o, const glm::vec3& p);
glm::vec2 Size(const engine::GameObject* o);
void SetSize(engine::GameObject* o, const glm::vec2& s);
// The "screen width" of the panel layouts: the canvas width, at most its
// reference width (1080). On wider screens the panels keep the portrait
// phone's width, centred, like the garden's view.
float ScreenWidth(const engine::GameObject* o);

// Shows or hides an optional scene object (nothing when it is not set).
inline void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace tavelle::ui_place
