#pragma once
// The geometry of one 2D collider in some space (object-local, body or
// world): a circle or a polygon. Used to build physics shapes and to test
// points against colliders without asking the physics world.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ColliderShape2D {
    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Polygon;
    std::vector<glm::vec2> points;  // polygon corners, in order
    glm::vec2 center{0.f};          // circle centre
    float radius = 0.f;             // circle radius

    // The same shape under an affine transform (rotation, scale, offset).
    // A circle keeps its roundness: its radius grows with the larger axis scale.
    ColliderShape2D transformed(const glm::mat4& m) const;
    bool contains(glm::vec2 p) const;
    // Axis-aligned bounds: min corner, max corner.
    void bounds(glm::vec2& lo, glm::vec2& hi) const;
    glm::vec2 boundsCenter() const;
    bool nearlyEquals(const ColliderShape2D& o, float eps = 1e-5f) const;
};

// The convex hull of `points` (counter-clockwise), with near-duplicate points
// merged. Empty when the points do not span an area (fewer than 3 corners).
std::vector<glm::vec2> convexHull2D(std::vector<glm::vec2> points, float weld = 0.0025f);

}  // namespace engine
