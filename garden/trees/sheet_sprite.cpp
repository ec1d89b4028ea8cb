/*
 * Draws once, at start, whether the leaf is blown about, and plans its disappearance whichever way
 * the draw goes. Disapear then starts the fade routine, which ends by destroying the object.
 */
#include "garden/trees/sheet_sprite.h"

#include "core/game.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/operations.h"
#include "engine/scene/world.h"

namespace tavelle {

void SheetSprite::start() {
    engine::Random& rnd = Game::random();
    if (rnd.value01() < coef) {
        auto* s = getComponent<engine::SpriteRenderer>();
        // A single sprite would leave an empty range to draw from, so the leaf then keeps the look
        // it has.
        if (s && sprites.size() > 1)
            s->sprite = sprites[static_cast<size_t>(rnd.range(0, static_cast<int>(sprites.size()) - 1))];
        auto* body = getComponent<engine::Rigidbody2D>();
        if (!body) body = gameObject()->addComponent<engine::Rigidbody2D>();
        body->bodyType = engine::BodyType2D::Dynamic;
        body->addForce({rnd.rangeFloat(-75.f, 75.f), rnd.rangeFloat(0.f, 50.f)});
    }
    invoke("Disapear", lifeTime + rnd.rangeFloat(0.f, 0.5f), [this] { Disapear(); });
}

void SheetSprite::Disapear() { startRoutine(fade()); }

engine::Routine SheetSprite::fade() {
    auto* s = getComponent<engine::SpriteRenderer>();
    // The fade scales the leaf's own opacity, so a half-transparent leaf does not jump to opaque
    // first: from 0.8 it is at 0.4 after 4 s.
    const float alpha = s ? s->color.a : 1.f;
    for (float t = 0.f; t < 1.f;) {
        t += static_cast<float>(world().time().deltaTime) * 0.125f;
        if (s) s->color.a = alpha * (1.f - std::min(t, 1.f));
        co_await engine::nextFrame();
    }
    // Reached after the same time without a renderer, so such a leaf is removed too.
    world().destroy(gameObject());
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::SheetSprite, "SheetSprite")
ENGINE_OPERATION(tavelle::SheetSprite, "Disapear", &tavelle::SheetSprite::Disapear)
