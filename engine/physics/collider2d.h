#pragma once
// Base of the 2D colliders. A collider follows its object's transform
// (position, rotation about z, scale) and belongs to the Rigidbody2D on its
// object or the nearest ancestor; a collider without one gets a static body.
// While active and enabled it takes part in the physics world and in
// pointer hit testing. Disabling it (or deactivating its object) ends its
// contacts at once: both sides get their exit callbacks.
#include <glm/glm.hpp>
#include <optional>

#include "engine/physics/collider_shape.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsSystem;
class Rigidbody2D;

class Collider2D : public Component {
public:
    glm::vec2 offset{0.f};   // shape centre in the object's local space
    bool isTrigger = false;  // triggers report overlaps and never push
    float bounciness = 0.f;  // restitution, 0 (dead) .. 1 (elastic)
    float friction = 0.4f;

    // The shape in the object's local space (offset applied, scale not).
    virtual ColliderShape2D localShape() const = 0;
    // The shape in world space, as the object's transform places it.
    ColliderShape2D worldShape() const;
    bool overlapPoint(glm::vec2 worldPoint) const;
    // Centre of the world-space bounds.
    glm::vec2 worldCenter() const;
    // Position of a world point within the shape's local bounds, 0..1 from
    // the bottom-left corner (for a box: within the box), honouring the
    // object's rotation and scale; empty when the point is outside the shape.
    std::optional<glm::vec2> textureCoord(glm::vec2 worldPoint) const;

    // The active Rigidbody2D this collider moves with (its object's or an ancestor's).
    Rigidbody2D* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

protected:
    static void describeBase(auto& t) {
        t.field("offset", &Collider2D::offset)
            .field("isTrigger", &Collider2D::isTrigger)
            .field("bounciness", &Collider2D::bounciness)
            .field("friction", &Collider2D::friction);
    }

private:
    PhysicsSystem* physics() const;
};

}  // namespace engine
