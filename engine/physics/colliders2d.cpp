// The collider components and their registration.
#include "engine/app/engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

// Null without an engine or without the system; enabling and disabling then simply skip the
// physics.
PhysicsSystem* Collider2D::physics() const {
    Engine* e = engine();
    return e ? e->system<PhysicsSystem>() : nullptr;
}

void Collider2D::onEnable() {
    if (PhysicsSystem* p = physics()) p->addCollider(this);
}

void Collider2D::onDisable() {
    // The exit callbacks run inside this call, while the fixture itself stays until the next sync.
    if (PhysicsSystem* p = physics()) p->removeCollider(this);
}

ColliderShape2D Collider2D::worldShape() const {
    return localShape().transformed(gameObject()->transform().localToWorld());
}

bool Collider2D::overlapPoint(glm::vec2 worldPoint) const { return worldShape().contains(worldPoint); }

glm::vec2 Collider2D::worldCenter() const { return worldShape().boundsCenter(); }

// The hit test uses the world shape, but the fraction is taken in local space, where the bounds
// turn with the object. For a box of size (2, 1) without offset, local point (0.5, 0) gives (0.75,
// 0.5).
std::optional<glm::vec2> Collider2D::textureCoord(glm::vec2 worldPoint) const {
    if (!overlapPoint(worldPoint)) return std::nullopt;
    const glm::vec3 local = gameObject()->transform().inverseTransformPoint(glm::vec3(worldPoint, 0.f));
    glm::vec2 lo, hi;
    localShape().bounds(lo, hi);
    const glm::vec2 extent = hi - lo;
    if (extent.x <= 0.f || extent.y <= 0.f) return std::nullopt;
    // The clamp matters for a circle under uneven scale: its world radius follows the larger
    // scale, so an accepted point can map outside the local bounds.
    return glm::clamp((glm::vec2(local) - lo) / extent, glm::vec2(0.f), glm::vec2(1.f));
}

// Searches from the object upward. A disabled body is passed over, so the collider may attach to
// one further up.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (GameObject* o = gameObject(); o; o = o->parent())
        for (Rigidbody2D* rb : o->getComponents<Rigidbody2D>())
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

ColliderShape2D BoxCollider2D::localShape() const {
    ColliderShape2D s;
    const glm::vec2 h = size * 0.5f;
    s.points = {offset + glm::vec2(-h.x, -h.y), offset + glm::vec2(h.x, -h.y), offset + glm::vec2(h.x, h.y),
                offset + glm::vec2(-h.x, h.y)};
    return s;
}

ColliderShape2D CircleCollider2D::localShape() const {
    ColliderShape2D s;
    s.kind = ColliderShape2D::Kind::Circle;
    s.center = offset;
    s.radius = radius;
    return s;
}

// Keeps the outline as given, even if concave. Point tests use it directly, while the physics
// fixture is built from its convex hull.
ColliderShape2D PolygonCollider2D::localShape() const {
    ColliderShape2D s;
    for (glm::vec2 p : points) s.points.push_back(p + offset);
    return s;
}

}  // namespace engine

ENGINE_COMPONENT(engine::BoxCollider2D, "BoxCollider2D")
ENGINE_COMPONENT(engine::CircleCollider2D, "CircleCollider2D")
ENGINE_COMPONENT(engine::PolygonCollider2D, "PolygonCollider2D")
