/*
 * Fits the view-edge markers to the real screen shape when the location is enabled. The aspect
 * comes from the render output, or from the configured window size when there is no usable output.
 */
#include "shell/adaptation_location.h"

#include "core/class_reset.h"
#include "core/game.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"

namespace tavelle {

float AdaptationLocation::ScreenAspect() {
    const auto& cfg = Game::engine().config();
    if (auto* rs = Game::engine().system<engine::RenderSystem>()) {
        const glm::ivec2 s = rs->outputSize();
        if (s.y > 0) return static_cast<float>(s.x) / static_cast<float>(s.y);
    }
    // The height checks avoid a division by zero; with no usable size at all the aspect is 0.5.
    return cfg.height > 0 ? static_cast<float>(cfg.width) / static_cast<float>(cfg.height) : 0.5f;
}

void AdaptationLocation::onEnable() {
    // Published before the camera checks, so the bounds are available even in a scene without a
    // camera or markers.
    staticAnchor = anchor;
    engine::Camera* cam = engine::Camera::main(world());
    if (!cam || cam->gameObject()->childCount() == 0) return;
    engine::GameObject* edges = cam->gameObject()->child(0);
    // The markers sit on the edges of what the camera shows: half the
    // camera's height times the screen's aspect on either side.
    const float halfWidth = cam->orthographicSize * ScreenAspect();
    // For example, an orthographic size of 5 on a 1920 by 1080 screen gives about 8.89, so the
    // markers go to -8.89 and 8.89.
    if (edges->childCount() > 0) edges->child(0)->transform().setPosition({-halfWidth, 0.f, 0.f});
    if (edges->childCount() > 1) edges->child(1)->transform().setPosition({halfWidth, 0.f, 0.f});
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::AdaptationLocation, "AdaptationLocation")

TAVELLE_CLASS_RESET(tavelle::AdaptationLocation, &tavelle::AdaptationLocation::ResetStatics)
