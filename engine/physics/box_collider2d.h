#pragma once
// A rectangle collider: `size` in local units around `offset`.
#include "engine/physics/collider2d.h"
#include "engine/scene/registry.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size{1.f, 1.f};

    ColliderShape2D localShape() const override;

    static void describe(TypeBuilder<BoxCollider2D>& t) {
        describeBase(t);
        t.field("size", &BoxCollider2D::size);
    }
};

}  // namespace engine
