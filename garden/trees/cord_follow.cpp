#include "garden/trees/cord_follow.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "garden/trees/nuts_logic.h"

namespace tavelle {

void CordFollow::onPointerDown(const engine::PointerEvent& e) {
    startPos = gameObject()->transform().position();
    mZCoord = startPos.z;
    mOffset = startPos - glm::vec3(e.world.x, e.world.y, mZCoord);
    if (auto* s = getComponent<engine::SpriteRenderer>()) s->orderInLayer = 2;
}

void CordFollow::onDrag(const engine::PointerEvent& e) {
    gameObject()->transform().setPosition(glm::vec3(e.world.x, e.world.y, mZCoord) + mOffset);
}

void CordFollow::onTriggerEnter2D(engine::GameObject& other) {
    if (NutsLogic::Kind(NutsLogic::Identifier(other.name())) == 0) return;
    if (auto* n = other.getComponent<NutsLogic>()) n->GoInBox(gameObject());
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CordFollow, "CordFollow")
