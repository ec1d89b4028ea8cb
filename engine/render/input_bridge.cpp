/*
 * Lets the input system question the renderer and give feedback through it. Points arrive in
 * window units: interface hit tests pass them to RenderSystem, which answers from the last built
 * frame, while the camera mapping applies pixelRatio itself, as the camera's view works in output
 * pixels. connectInput installs both adapters and does nothing when the engine has no InputSystem.
 */
#include "engine/render/input_bridge.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"

namespace engine {

GameObject* RenderUiHitTester::hitTest(glm::vec2 screen) const {
    auto hits = rs_.hitTestUi(screen);
    return hits.empty() ? nullptr : hits.front();
}

std::optional<ScreenRect> RenderUiHitTester::screenRect(const GameObject& element) const {
    auto r = rs_.screenRect(element);
    if (!r) return std::nullopt;
    // The render system gives position and size, while ScreenRect takes two corners: (10, 20, 30,
    // 40) becomes (10, 20) to (40, 60).
    return ScreenRect{{r->x, r->y}, {r->x + r->z, r->y + r->w}};
}

void RenderUiHitTester::setPressed(GameObject& element, bool pressed) {
    for (Button* b : element.getComponents<Button>()) b->setPressed(pressed);
}

void RenderUiHitTester::click(GameObject& element) {
    for (Button* b : element.getComponents<Button>()) b->click();
}

void RenderUiHitTester::setWorldPressed(GameObject& object, bool pressed) {
    // Entries whose object is gone are dropped first, so the list doesn't grow with objects
    // destroyed while held.
    std::erase_if(shaded_, [](auto& s) { return !s.first.get(); });
    auto it = std::find_if(shaded_.begin(), shaded_.end(), [&](auto& s) { return s.first.get() == &object; });
    SpriteRenderer* sprite = object.getComponent<SpriteRenderer>();
    // Only the first press stores the colour: a repeated press would save the shaded one and
    // darken it again, from 1.0 to 0.8 to 0.64.
    if (pressed && sprite && it == shaded_.end()) {
        const glm::vec3 own(sprite->color);
        shaded_.emplace_back(Ref<GameObject>(&object), own);
        sprite->color = glm::vec4(own * kWorldPressedShade, sprite->color.a);
    } else if (!pressed && it != shaded_.end()) {
        if (sprite) sprite->color = glm::vec4(it->second, sprite->color.a);
        shaded_.erase(it);
    }
}

namespace {

CameraView viewOf(RenderSystem& rs) {
    CameraView v;
    if (Camera* c = Camera::main(rs.engine().world())) v = c->view();
    v.screen = glm::vec2(rs.outputSize());
    return v;
}

}  // namespace

glm::vec3 CameraScreenMapping::screenToWorld(glm::vec2 screen) const {
    const glm::vec2 w = viewOf(rs_).screenToWorld(screen * rs_.pixelRatio());
    return {w.x, w.y, 0.f};
}

glm::vec2 CameraScreenMapping::worldToScreen(glm::vec3 world) const {
    return viewOf(rs_).worldToScreen({world.x, world.y}) / rs_.pixelRatio();
}

void connectInput(RenderSystem& rs) {
    if (auto* input = rs.engine().system<InputSystem>()) {
        input->setUiHitTester(std::make_shared<RenderUiHitTester>(rs));
        input->setScreenMapping(std::make_shared<CameraScreenMapping>(rs));
    }
}

}  // namespace engine
