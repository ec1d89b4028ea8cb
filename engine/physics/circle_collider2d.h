#pragma once
// A circle collider of `radius` local units around `offset`.
#include "engine/physics/collider2d.h"
#include "engine/scene/registry.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    ColliderShape2D localShape() const override;

    static void describe(TypeBuilder<CircleCollider2D>& t) {
        describeBase(t);
        t.field("radius", &CircleCollider2D::radius);
    }
};

}  // namespace engine
