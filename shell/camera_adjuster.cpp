/*
 * Measures the vertical span of the tagged sprites in world units and sets the camera's
 * half-height from it in start(). On a narrow screen the covers are then enlarged about the camera
 * and the half-height grows by the same factor, so they still match the view.
 */
#include "shell/camera_adjuster.h"

#include <limits>
#include <vector>

#include "core/game.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_store.h"
#include "engine/scene/world.h"

namespace tavelle {

void CameraAdjuster::start() {
    engine::Camera* cam = engine::Camera::main(world());
    if (!cam) {
        engine::log("Main Camera не найдена. Убедитесь, что у вас есть камера с тегом MainCamera.");
        return;
    }
    auto* rs = Game::engine().system<engine::RenderSystem>();
    // The inverted start lets the first measured sprite set both edges, and leaves top below
    // bottom when none was measured.
    float bottom = std::numeric_limits<float>::infinity();
    float top = -std::numeric_limits<float>::infinity();
    const std::vector<engine::GameObject*> covers = world().findAllWithTag(targetTag);
    for (engine::GameObject* o : covers) {
        auto* r = o->getComponent<engine::SpriteRenderer>();
        if (!r || !rs || r->sprite.empty()) continue;
        const engine::Sprite& s = rs->sprites().get(r->sprite, o->path());
        // Pixels become world units: 2160 pixels at 100 per unit and scale 1 are 21.6 high, and a
        // pivot.y of 0.5 puts the bottom 10.8 below the position.
        const float h = s.size.y / s.pixelsPerUnit * o->transform().lossyScale().y;
        const float b = o->transform().position().y - s.pivot.y * h;
        bottom = std::min(bottom, b);
        top = std::max(top, b + h);
    }
    // With no backdrop to measure, the camera keeps the height it has.
    if (!(top > bottom)) return;
    float size = (top - bottom) * 0.5f;
    const glm::vec2 out = rs ? glm::vec2(rs->outputSize()) : glm::vec2(0.f);
    constexpr float kReferenceAspect = 1080.f / 2160.f;
    if (keepWidth && out.x > 0.f && out.y > 0.f && out.x / out.y < kReferenceAspect) {
        // A 1080 x 2400 output has aspect 0.45, so grow is about 1.11 and a size of 10.8 becomes
        // 12.
        const float grow = kReferenceAspect / (out.x / out.y);
        const glm::vec3 centre = cam->gameObject()->transform().position();
        for (engine::GameObject* o : covers) {
            engine::Transform& t = o->transform();
            const glm::vec3 p = t.position();
            // Distances from the camera grow like the sprites themselves, so adjoining covers stay
            // joined; depth is kept.
            t.setPosition({centre.x + (p.x - centre.x) * grow, centre.y + (p.y - centre.y) * grow, p.z});
            t.setLocalScale(t.localScale() * glm::vec3(grow, grow, 1.f));
        }
        size *= grow;
    }
    cam->orthographicSize = size;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CameraAdjuster, "CameraAdjuster")
