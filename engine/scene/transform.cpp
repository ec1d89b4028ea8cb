/*
 * Computes world placement on demand by walking the parent chain; nothing is cached, so a change
 * to a parent shows in its children at the next call. localMatrix is the base, localToWorld
 * multiplies it up the chain, and the point and position methods work through that matrix or its
 * inverse.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/game_object.h"

namespace engine {

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.f), localPosition_);
    // Rotation order: z first, then x, then y (R = Ry * Rx * Rz).
    if (localEuler_.y != 0.f) m = glm::rotate(m, glm::radians(localEuler_.y), {0, 1, 0});
    if (localEuler_.x != 0.f) m = glm::rotate(m, glm::radians(localEuler_.x), {1, 0, 0});
    if (localEuler_.z != 0.f) m = glm::rotate(m, glm::radians(localEuler_.z), {0, 0, 1});
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorld() const {
    glm::mat4 m = localMatrix();
    // Each parent goes on the left, so a point passes through the nearest parent first and the
    // root last.
    for (GameObject* p = owner_.parent(); p; p = p->parent()) m = p->transform().localMatrix() * m;
    return m;
}

glm::mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

// The fourth column is where the local origin lands.
glm::vec3 Transform::position() const { return glm::vec3(localToWorld()[3]); }

void Transform::setPosition(const glm::vec3& world) {
    GameObject* p = owner_.parent();
    if (!p) {
        localPosition_ = world;
        return;
    }
    // With a parent at x = 10 scaled by 2 and unrotated, world x = 14 is stored as local x = 2.
    localPosition_ = glm::vec3(p->transform().worldToLocal() * glm::vec4(world, 1.f));
}

float Transform::worldAngleZ() const {
    float a = localEuler_.z;
    for (GameObject* p = owner_.parent(); p; p = p->parent()) a += p->transform().localEuler_.z;
    return a;
}

glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale_;
    for (GameObject* p = owner_.parent(); p; p = p->parent()) s *= p->transform().localScale_;
    return s;
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.f));
}

}  // namespace engine
