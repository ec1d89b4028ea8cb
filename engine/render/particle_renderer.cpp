/*
 * Turns the live particles of a sibling particle system into screen-space quads in the frame's
 * draw list. They share one item, so the sprite and sorting key are looked up once per system, and
 * particles keep the order in which the system lists them.
 */
#include "engine/render/particle_renderer.h"

#include "engine/anim/particles_system.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_store.h"
#include "engine/scene/game_object.h"

namespace engine {

ENGINE_COMPONENT(ParticleRenderer, "ParticleRenderer")

void ParticleRenderer::listSprites(std::vector<std::string>& out) const {
    if (auto* ps = getComponent<ParticleSystem>(); ps && !ps->sprite.empty()) out.push_back(ps->sprite);
}

void ParticleRenderer::drawWorld(WorldDrawContext& ctx) {
    auto* ps = getComponent<ParticleSystem>();
    if (!ps || ps->sprite.empty()) return;
    std::vector<ParticleView> live;
    ps->liveParticles(live);
    if (live.empty()) return;
    const Sprite& s = ctx.rs.worldSprites().get(ps->sprite, gameObject()->path());
    const int layer = ctx.rs.sortingLayerIndex(sortingLayer);
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // World y points up, so the first corner is the top left; the order matches both uvs and
    // addQuad.
    const glm::vec2 corners[4] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
    // Particle size is the height: a 64 by 32 sprite gives 2, so size 3 draws 6 wide and 3 high.
    const float aspect = s.size.y > 0 ? s.size.x / s.size.y : 1.f;
    // One batch for the whole system: same texture, same key.
    ctx.list.begin(DrawKey{0, layer, orderInLayer, transform().position().z}, s.texture, -1, gameObject());
    for (const ParticleView& p : live) {
        // If all are skipped, the item has no indices and end drops it.
        if (p.color.a <= 0.f) continue;
        const glm::u8vec4 col = toColor8(p.color);
        Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            const glm::vec2 w = glm::vec2(p.position) + corners[i] * glm::vec2(p.size * aspect, p.size);
            v[i] = {ctx.view.worldToScreen(w), col, uvs[i]};
        }
        ctx.list.addQuad(v[0], v[1], v[2], v[3]);
    }
    ctx.list.end();
}

}  // namespace engine
