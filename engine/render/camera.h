#pragma once
// An orthographic 2D camera. The view is centred on the camera object's
// world position; `orthographicSize` is half the visible height in world
// units, the width follows the screen's aspect. World y points up, screen y
// points down (pixels from the top-left corner), viewport coordinates run
// 0..1 from the bottom-left.
//
// For the input code: Camera::screenToWorld(point) turns a window point (as
// SDL reports it, in window coordinates) into the world point under it.
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

// The maths of a camera, separate from the scene so tests and tools can use it.
struct CameraView {
    glm::vec2 center{0.f};
    float halfHeight = 10.8f;
    glm::vec2 screen{1080.f, 2160.f};  // output size in pixels

    float pixelsPerUnit() const { return screen.y / (2.f * halfHeight); }
    glm::vec2 worldToScreen(const glm::vec2& world) const;
    glm::vec2 screenToWorld(const glm::vec2& screenPx) const;
    glm::vec2 worldToViewport(const glm::vec2& world) const;
    glm::vec2 viewportToWorld(const glm::vec2& viewport) const;
    // Visible world rectangle: min (bottom-left) and max (top-right).
    glm::vec2 worldMin() const;
    glm::vec2 worldMax() const;
};

class Camera : public Component {
public:
    float orthographicSize = 10.8f;  // half-height in world units
    glm::vec4 backgroundColor{0.11f, 0.09f, 0.14f, 1.f};
    int depth = 0;  // the camera with the lowest depth is the main one

    static void describe(TypeBuilder<Camera>& t) {
        t.field("orthographicSize", &Camera::orthographicSize)
            .field("backgroundColor", &Camera::backgroundColor)
            .field("depth", &Camera::depth);
    }

    // The view for the current output; the render system keeps the screen size.
    CameraView view() const;
    // `screenPoint` in window coordinates (SDL mouse/touch units).
    glm::vec3 screenToWorld(const glm::vec2& screenPoint) const;
    glm::vec2 worldToScreen(const glm::vec3& world) const;  // window coordinates
    glm::vec2 worldToViewport(const glm::vec3& world) const;

    // The first enabled camera with the lowest depth in the engine's world.
    static Camera* main(World& world);
};

}  // namespace engine
