#pragma once
// A 2D physics body for its object and the colliders on it and its
// children. Dynamic bodies are moved by the simulation and write their
// position and angle back to the transform after every step; kinematic and
// static bodies follow the transform. Setting the transform of a dynamic
// body teleports it.
//
// Scene fields: bodyType ("Dynamic", "Kinematic", "Static" or 0/1/2),
// gravityScale, neverSleep, mass, autoCenterOfMass, centerOfMass (local),
// linearDrag, angularDrag, freezeRotation.
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

class b2Body;

namespace engine {

enum class BodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force, Impulse };

const char* bodyTypeName(BodyType2D t);

template <>
struct FieldCodec<BodyType2D> {
    static void read(const Json& j, BodyType2D& out, LoadContext& ctx);
    static Json write(const BodyType2D& v) { return bodyTypeName(v); }
    static void copy(const BodyType2D& src, BodyType2D& dst, CopyContext&) { dst = src; }
};

class Rigidbody2D : public Component {
public:
    BodyType2D bodyType = BodyType2D::Dynamic;
    float gravityScale = 1.f;
    bool neverSleep = false;
    float mass = 1.f;              // dynamic bodies only
    bool autoCenterOfMass = true;  // false: use centerOfMass
    glm::vec2 centerOfMass{0.f};   // local to the object
    float linearDrag = 0.f;
    float angularDrag = 0.05f;
    bool freezeRotation = false;

    static void describe(TypeBuilder<Rigidbody2D>& t) {
        t.field("bodyType", &Rigidbody2D::bodyType)
            .field("gravityScale", &Rigidbody2D::gravityScale)
            .field("neverSleep", &Rigidbody2D::neverSleep)
            .field("mass", &Rigidbody2D::mass)
            .field("autoCenterOfMass", &Rigidbody2D::autoCenterOfMass)
            .field("centerOfMass", &Rigidbody2D::centerOfMass)
            .field("linearDrag", &Rigidbody2D::linearDrag)
            .field("angularDrag", &Rigidbody2D::angularDrag)
            .field("freezeRotation", &Rigidbody2D::freezeRotation);
    }

    // Velocity in world units per second; angular velocity in degrees per second.
    glm::vec2 velocity() const;
    void setVelocity(glm::vec2 v);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    // A force acts over the next step; an impulse changes the velocity at once.
    void addForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void addForceAtPosition(glm::vec2 force, glm::vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Kinematic bodies: reach this world position at the end of the next step
    // (moving, so contacts along the way are found) instead of teleporting.
    void movePosition(glm::vec2 worldPosition);

    // The body's position (the object's world position before the first step).
    glm::vec2 position() const;
    glm::vec2 worldCenterOfMass() const;
    // The mass the simulation uses (0 for kinematic and static bodies).
    float simulatedMass() const;
    bool isSleeping() const;
    void wakeUp();
    bool hasBody() const { return body_ != nullptr; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsSystem;
    struct PendingPush {
        glm::vec2 force{0.f};
        std::optional<glm::vec2> point;
        float torque = 0.f;
        ForceMode2D mode = ForceMode2D::Force;
    };
    void applyPending();

    b2Body* body_ = nullptr;  // owned by the physics system
    std::optional<glm::vec2> pendingVelocity_;
    std::optional<float> pendingAngularVelocity_;
    std::optional<glm::vec2> moveTarget_;
    std::vector<PendingPush> pending_;
};

}  // namespace engine
