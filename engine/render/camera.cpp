/*
 * Converts points between world, screen and viewport space for an orthographic camera.
 * Camera::view gathers position, size and output into a CameraView, which does the maths in output
 * pixels; the Camera wrappers add the scaling to and from window coordinates. The view is built
 * afresh on each call, so it follows a moved object or a resized output.
 */
#include "engine/render/camera.h"

#include <limits>

#include "engine/app/engine.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

ENGINE_COMPONENT(Camera, "Camera")

glm::vec2 CameraView::worldToScreen(const glm::vec2& w) const {
    const float ppu = pixelsPerUnit();
    // With the default view there are 100 pixels per unit, so a point one unit above the centre
    // lands at (540, 980): y is subtracted because screen y points down.
    return {screen.x * 0.5f + (w.x - center.x) * ppu, screen.y * 0.5f - (w.y - center.y) * ppu};
}

glm::vec2 CameraView::screenToWorld(const glm::vec2& s) const {
    const float ppu = pixelsPerUnit();
    return {center.x + (s.x - screen.x * 0.5f) / ppu, center.y - (s.y - screen.y * 0.5f) / ppu};
}

glm::vec2 CameraView::worldToViewport(const glm::vec2& w) const {
    const glm::vec2 lo = worldMin(), hi = worldMax();
    return (w - lo) / (hi - lo);
}

glm::vec2 CameraView::viewportToWorld(const glm::vec2& v) const {
    const glm::vec2 lo = worldMin(), hi = worldMax();
    return lo + v * (hi - lo);
}

glm::vec2 CameraView::worldMin() const {
    const float halfW = halfHeight * screen.x / screen.y;
    return center - glm::vec2(halfW, halfHeight);
}

glm::vec2 CameraView::worldMax() const {
    const float halfW = halfHeight * screen.x / screen.y;
    return center + glm::vec2(halfW, halfHeight);
}

CameraView Camera::view() const {
    CameraView v;
    const glm::vec3 p = gameObject() ? transform().position() : glm::vec3(0.f);
    v.center = {p.x, p.y};
    // The conversions divide by the half-height, so a zero or negative size is replaced by a tiny
    // positive one.
    v.halfHeight = orthographicSize > 0 ? orthographicSize : 0.01f;
    if (Engine* e = engine())
        if (auto* rs = e->system<RenderSystem>()) v.screen = glm::vec2(rs->outputSize());
    return v;
}

glm::vec3 Camera::screenToWorld(const glm::vec2& screenPoint) const {
    float pixelRatio = 1.f;
    if (Engine* e = engine())
        if (auto* rs = e->system<RenderSystem>()) pixelRatio = rs->pixelRatio();
    // Window units become output pixels first: at a pixel ratio of 2, window point (100, 50) is
    // pixel (200, 100).
    const glm::vec2 w = view().screenToWorld(screenPoint * pixelRatio);
    return {w.x, w.y, 0.f};
}

glm::vec2 Camera::worldToScreen(const glm::vec3& world) const {
    float pixelRatio = 1.f;
    if (Engine* e = engine())
        if (auto* rs = e->system<RenderSystem>()) pixelRatio = rs->pixelRatio();
    return view().worldToScreen({world.x, world.y}) / pixelRatio;
}

glm::vec2 Camera::worldToViewport(const glm::vec3& world) const {
    return view().worldToViewport({world.x, world.y});
}

Camera* Camera::main(World& world) {
    Camera* best = nullptr;
    // The strict comparison keeps the camera found first when depths are equal. The result is null
    // if no camera is enabled.
    for (Camera* c : world.findComponents<Camera>())
        if (c->enabled() && (!best || c->depth < best->depth)) best = c;
    return best;
}

}  // namespace engine
