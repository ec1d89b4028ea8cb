/*
 * Measures the vertical span of all tagged sprites once at start and sets the camera's half height
 * from it. Objects without a sprite renderer or a sprite name are passed over.
 */
#include "shell/camera_adjuster.h"

#include <limits>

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
    // Inverted infinities let the first sprite set both limits; if none is measured, top stays
    // below bottom and the camera is not changed.
    float bottom = std::numeric_limits<float>::infinity();
    float top = -std::numeric_limits<float>::infinity();
    for (engine::GameObject* o : world().findAllWithTag(targetTag)) {
        auto* r = o->getComponent<engine::SpriteRenderer>();
        if (!r || !rs || r->sprite.empty()) continue;
        const engine::Sprite& s = rs->sprites().get(r->sprite, o->path());
        const float h = s.size.y / s.pixelsPerUnit * o->transform().lossyScale().y;
        // The pivot is a fraction of the height from the bottom: 2048 pixels at 100 per unit and
        // scale 1 are 20.48 units, so pivot 0.5 at y 0 spans -10.24 to 10.24 and gives a camera
        // size of 10.24.
        const float b = o->transform().position().y - s.pivot.y * h;
        bottom = std::min(bottom, b);
        top = std::max(top, b + h);
    }
    // With no backdrop to measure, the camera keeps the height it has.
    if (top > bottom) cam->orthographicSize = (top - bottom) * 0.5f;
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::CameraAdjuster, "CameraAdjuster")
