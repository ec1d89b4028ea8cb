#pragma once
// How window points map to world points: the camera's conversion. The input
// system asks its ScreenMapping; without one it uses the main camera of the
// world, or, when there is none, a fixed view centred on the origin.
#include <glm/glm.hpp>

namespace engine {

class ScreenMapping {
public:
    virtual ~ScreenMapping() = default;
    // Window pixels (origin top-left, y down) to world (y up); z is the camera's plane.
    virtual glm::vec3 screenToWorld(glm::vec2 screen) const = 0;
    virtual glm::vec2 worldToScreen(glm::vec3 world) const = 0;
};

// An orthographic view: `center` in the middle of a window of `size`
// pixels, `halfHeight` world units from the middle to the top edge.
class FixedScreenMapping : public ScreenMapping {
public:
    FixedScreenMapping(glm::vec2 size, float halfHeight = 10.8f, glm::vec2 center = glm::vec2(0.f))
        : size_(size), halfHeight_(halfHeight), center_(center) {}

    glm::vec3 screenToWorld(glm::vec2 s) const override {
        const float ppu = size_.y / (2.f * halfHeight_);
        return {center_.x + (s.x - size_.x * 0.5f) / ppu, center_.y - (s.y - size_.y * 0.5f) / ppu, 0.f};
    }
    glm::vec2 worldToScreen(glm::vec3 w) const override {
        const float ppu = size_.y / (2.f * halfHeight_);
        return {size_.x * 0.5f + (w.x - center_.x) * ppu, size_.y * 0.5f - (w.y - center_.y) * ppu};
    }

private:
    glm::vec2 size_;
    float halfHeight_;
    glm::vec2 center_;
};

}  // namespace engine
