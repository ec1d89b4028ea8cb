#pragma once
// Local placement of a GameObject relative to its parent: position (x, y, z;
// z is depth), rotation as Euler angles in degrees (applied z, then x, then y)
// and scale. World values go through the parent chain.
#include <glm/glm.hpp>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::vec3& localEulerAngles() const { return localEuler_; }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalPosition(const glm::vec3& p) { localPosition_ = p; }
    void setLocalEulerAngles(const glm::vec3& e) { localEuler_ = e; }
    void setLocalScale(const glm::vec3& s) { localScale_ = s; }

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const;

    glm::vec3 position() const;  // world
    void setPosition(const glm::vec3& world);
    // World rotation about z in degrees (the 2D angle), summed up the chain.
    float worldAngleZ() const;
    // Approximate world scale (product of local scales up the chain).
    glm::vec3 lossyScale() const;

    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;

private:
    GameObject& owner_;
    glm::vec3 localPosition_{0.f};
    glm::vec3 localEuler_{0.f};
    glm::vec3 localScale_{1.f};
};

}  // namespace engine
