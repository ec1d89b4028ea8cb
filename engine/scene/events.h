#pragma once
// Data passed to a component's pointer and physics hooks.
#include <glm/glm.hpp>

namespace engine {

class GameObject;

struct PointerEvent {
    glm::vec2 screen{0.f};       // window pixels, origin top-left
    glm::vec3 world{0.f};        // the point under the pointer in world space
    glm::vec2 delta{0.f};        // screen movement since the last event
    glm::vec2 pressScreen{0.f};  // where the press started
    GameObject* pressTarget = nullptr;
};

struct Collision2D {
    GameObject* other = nullptr;
    glm::vec2 point{0.f};
    glm::vec2 normal{0.f};
    glm::vec2 relativeVelocity{0.f};
};

}  // namespace engine
