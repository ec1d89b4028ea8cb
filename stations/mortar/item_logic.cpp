/*
 * Drags an object in two steps: the press stores its depth and its offset from the finger, and
 * each drag rebuilds the position from them. A refused press clears gripped_, so the drags that
 * follow do nothing.
 */
#include "stations/mortar/item_logic.h"

#include <cmath>

#include "engine/physics/rigidbody2d.h"
#include "engine/scene/game_object.h"

namespace tavelle {

void ItemLogic::Grip(glm::vec3 finger) {
    gripped_ = !ingridient || !ingridient->nameFlower.empty();
    if (!gripped_) return;
    const glm::vec3 p = transform().position();
    mZCoord = p.z;
    finger.z = mZCoord;
    mOffset = p - finger;
}

void ItemLogic::Move(glm::vec3 finger) {
    if (!gripped_) return;
    finger.z = mZCoord;
    // The wanted place, seen from the circle's centre, kept inside the circle.
    glm::vec2 v(finger.x + mOffset.x - pointStart.x, finger.y + mOffset.y - pointStart.y);
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    // Too far out, the vector is shortened along its own direction: radius 1 and v (3, 4) give len
    // 5, a factor of 0.2 and (0.6, 0.8).
    if (len > radius && len > 0.f) v *= radius / len;
    transform().setPosition({pointStart.x + v.x, pointStart.y + v.y, -0.05f});
    if (auto* body = getComponent<engine::Rigidbody2D>()) {
        body->setVelocity({0.f, 0.f});
        body->setAngularVelocity(0.f);
    }
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::ItemLogic, "ItemLogic")
