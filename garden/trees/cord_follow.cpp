/*
 * Lets an object be dragged within the camera's view and sends the nuts it touches into it.
 * Pressing stores the grab offset, each drag applies it and clamps the result, and the trigger
 * handler works apart from the drag.
 */
#include "garden/trees/cord_follow.h"

#include <algorithm>

#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "garden/trees/nuts_logic.h"

namespace tavelle {

void CordFollow::onPointerDown(const engine::PointerEvent& e) {
    startPos = gameObject()->transform().position();
    mZCoord = startPos.z;
    // Keeps the grabbed point under the pointer: an object at x 3 grabbed at 3.4 has offset -0.4,
    // so moving the pointer to 5 puts it at 4.6.
    mOffset = startPos - glm::vec3(e.world.x, e.world.y, mZCoord);
    if (auto* s = getComponent<engine::SpriteRenderer>()) s->orderInLayer = 2;
}

void CordFollow::onDrag(const engine::PointerEvent& e) {
    gameObject()->transform().setPosition(Clamped(glm::vec3(e.world.x, e.world.y, mZCoord) + mOffset));
}

glm::vec3 CordFollow::Clamped(glm::vec3 p) const {
    engine::Camera* cam = engine::Camera::main(world());
    if (!cam) return p;
    const engine::CameraView view = cam->view();
    const glm::vec2 lo = view.worldMin(), hi = view.worldMax();
    // The basket's box (its collider) stays whole on screen.
    glm::vec2 half{0.f}, offset{0.f};
    if (auto* box = getComponent<engine::BoxCollider2D>()) {
        const glm::vec3 s = gameObject()->transform().lossyScale();
        // A mirrored object has a negative scale: the size needs its absolute value, but the
        // offset keeps the sign because it flips too.
        half = 0.5f * box->size * glm::vec2(std::abs(s.x), std::abs(s.y));
        offset = box->offset * glm::vec2(s.x, s.y);
    }
    // A box larger than the view gives a lower limit above the upper one, which std::clamp does
    // not allow; the box is centred instead.
    const auto clamp = [](float v, float a, float b) {
        return a <= b ? std::clamp(v, a, b) : 0.5f * (a + b);
    };
    // With a view from -10 to 10, half 2 and offset 1, x may run from -9 to 7, which keeps the
    // box's edges within the view.
    p.x = clamp(p.x, lo.x + half.x - offset.x, hi.x - half.x - offset.x);
    p.y = clamp(p.y, lo.y + half.y - offset.y, hi.y - half.y - offset.y);
    return p;
}

void CordFollow::onTriggerEnter2D(engine::GameObject& other) {
    if (NutsLogic::Kind(NutsLogic::Identifier(other.name())) == 0) return;
    if (auto* n = other.getComponent<NutsLogic>()) n->GoInBox(gameObject());
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CordFollow, "CordFollow")
