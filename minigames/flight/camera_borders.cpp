/*
 * Works out the visible width and height from the main camera's view on each call, with a fixed
 * landscape view standing in when there is no camera.
 */
#include "minigames/flight/camera_borders.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace tavelle {

namespace {
engine::CameraView viewOf(engine::World& world) {
    if (engine::Camera* cam = engine::Camera::main(world)) return cam->view();
    // No camera: the landscape screen the flight is laid out for.
    engine::CameraView v;
    v.halfHeight = 5.4f;
    v.screen = {2160.f, 1080.f};
    return v;
}
}  // namespace

float CameraBorders::GetBorderX(engine::World& world) {
    const engine::CameraView v = viewOf(world);
    return v.screen.y > 0.f ? v.screen.x / v.screen.y * v.halfHeight * 2.f : 0.f;
}

float CameraBorders::GetBorderY(engine::World& world) { return viewOf(world).halfHeight * 2.f; }

// For a height of 10.8 and h = 0.5 this is 4.9, and the minimum is -4.9.
float CameraBorders::GetMaxValueBorderY(engine::World& world, float h) { return GetBorderY(world) / 2.f - h; }

float CameraBorders::GetMinValueBorderY(engine::World& world, float h) { return h - GetBorderY(world) / 2.f; }

}  // namespace tavelle
