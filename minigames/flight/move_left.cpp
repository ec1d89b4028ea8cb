/*
 * Shifts its object left in proportion to frame time: at speed 5, a frame of 0.02 s moves it 0.1
 * units.
 */
#include "minigames/flight/move_left.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "minigames/flight/open_succeed_fly_game_panel.h"

namespace tavelle {

void MoveLeft::update() {
    if (OpenSucceedFlyGamePanel::stop) return;
    engine::Transform& t = gameObject()->transform();
    glm::vec3 p = t.position();
    p.x -= speed * static_cast<float>(world().time().deltaTime);
    t.setPosition(p);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::MoveLeft, "MoveLeft")
