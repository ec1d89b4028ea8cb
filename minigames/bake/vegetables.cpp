/*
 * Gives a falling vegetable its picture and size, then moves it down each frame.
 */
#include "minigames/bake/vegetables.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace tavelle {

void Vegetables::SetSprite(const std::string& sprite) {
    // A copy made from a template may still point at the template's picture.
    engine::SpriteRenderer* r = spriteRenderer.get();
    if (!r || r->gameObject() != gameObject()) r = gameObject()->getComponent<engine::SpriteRenderer>();
    if (r) {
        r->sprite = sprite;
        // Pooled copies are dressed again on reuse, so a renderer hidden by an empty name must
        // also be switched back on here.
        r->setEnabled(!sprite.empty());
    }
    if (auto s = FallingSpriteScale(sprite)) gameObject()->transform().setLocalScale({*s, *s, 1.f});
}

void Vegetables::update() {
    glm::vec3 p = gameObject()->transform().localPosition();
    // Scaling by the frame time keeps the fall independent of the frame rate: at speed 3 a frame
    // of 0.02 s moves it 0.06 units.
    p.y -= speed * static_cast<float>(world().time().deltaTime);
    gameObject()->transform().setLocalPosition(p);
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::Vegetables, "Vegetables")
