#include "shell/adaptation_location.h"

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
    return cfg.height > 0 ? static_cast<float>(cfg.width) / static_cast<float>(cfg.height) : 0.5f;
}

void AdaptationLocation::onEnable() {
    staticAnchor = anchor;
    engine::Camera* cam = engine::Camera::main(world());
    if (!cam || cam->gameObject()->childCount() == 0) return;
    engine::GameObject* edges = cam->gameObject()->child(0);
    const float aspect = ScreenAspect();
    if (edges->childCount() > 0) edges->child(0)->transform().setPosition({-10.f * aspect, 0.f, 0.f});
    if (edges->childCount() > 1) edges->child(1)->transform().setPosition({10.f * aspect, 0.f, 0.f});
}

}  // namespace tavelle

ENGINE_COMPONENT(tavelle::AdaptationLocation, "AdaptationLocation")
