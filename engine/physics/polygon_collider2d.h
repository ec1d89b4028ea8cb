#pragma once
// A polygon collider: corner `points` in local units, shifted by `offset`.
// Hit testing uses the outline as given; the physics shape is its convex
// hull (at most 8 corners).
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/scene/registry.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    std::vector<glm::vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.f, 0.5f}};

    ColliderShape2D localShape() const override;

    static void describe(TypeBuilder<PolygonCollider2D>& t) {
        describeBase(t);
        t.field("points", &PolygonCollider2D::points);
    }
};

}  // namespace engine
