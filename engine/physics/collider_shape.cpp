/*
 * Does the collider geometry in plain arithmetic, without a physics world. A shape carries a tag
 * for circle or polygon, and its geometry is read from the fields that match the tag. Transforming
 * returns a new shape and leaves the source alone, so a local shape can be placed in the world and
 * then tested or measured. The hull builder stands apart from the struct: it takes loose points
 * and gives a counter-clockwise outline, or an empty list when they enclose too little.
 */
#include "engine/physics/collider_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape2D ColliderShape2D::transformed(const glm::mat4& m) const {
    ColliderShape2D out;
    out.kind = kind;
    auto apply = [&m](glm::vec2 p) { return glm::vec2(m * glm::vec4(p, 0.f, 1.f)); };
    if (kind == Kind::Circle) {
        out.center = apply(center);
        // The first two matrix columns are the images of the x and y axes, so their lengths are
        // the axis scales whatever the rotation. Scales 2 and 3 turn a radius of 0.5 into 1.5.
        const float sx = glm::length(glm::vec2(m[0]));
        const float sy = glm::length(glm::vec2(m[1]));
        out.radius = radius * std::max(sx, sy);
    } else {
        out.points.reserve(points.size());
        for (glm::vec2 p : points) out.points.push_back(apply(p));
        // A mirrored transform flips the winding; keep corners counter-clockwise.
        const float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
        if (det < 0.f) std::reverse(out.points.begin(), out.points.end());
    }
    return out;
}

bool ColliderShape2D::contains(glm::vec2 p) const {
    if (kind == Kind::Circle) {
        const glm::vec2 d = p - center;
        return glm::dot(d, d) <= radius * radius;
    }
    // Even-odd rule: works for convex and concave outlines alike.
    bool inside = false;
    const size_t n = points.size();
    // j starts at the last corner so that the closing edge is tested too. With no points the loop
    // never runs and the answer is false.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const glm::vec2 a = points[i], b = points[j];
        // Counting an edge only when its ends lie on different sides skips horizontal edges, which
        // would divide by zero below, and counts a corner shared by two edges consistently.
        if ((a.y > p.y) != (b.y > p.y)) {
            const float x = (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
            if (p.x <= x) inside = !inside;
        }
    }
    return inside;
}

void ColliderShape2D::bounds(glm::vec2& lo, glm::vec2& hi) const {
    if (kind == Kind::Circle) {
        lo = center - glm::vec2(radius);
        hi = center + glm::vec2(radius);
        return;
    }
    // A polygon without points reports a zero box at the origin.
    lo = glm::vec2(0.f);
    hi = glm::vec2(0.f);
    for (size_t i = 0; i < points.size(); ++i) {
        lo = i == 0 ? points[i] : glm::min(lo, points[i]);
        hi = i == 0 ? points[i] : glm::max(hi, points[i]);
    }
}

glm::vec2 ColliderShape2D::boundsCenter() const {
    glm::vec2 lo, hi;
    bounds(lo, hi);
    return (lo + hi) * 0.5f;
}

bool ColliderShape2D::nearlyEquals(const ColliderShape2D& o, float eps) const {
    if (kind != o.kind) return false;
    if (kind == Kind::Circle)
        return glm::all(glm::lessThanEqual(glm::abs(center - o.center), glm::vec2(eps))) &&
               std::fabs(radius - o.radius) <= eps;
    // Corners are compared index by index, so the same outline started from another corner counts
    // as different.
    if (points.size() != o.points.size()) return false;
    for (size_t i = 0; i < points.size(); ++i)
        if (!glm::all(glm::lessThanEqual(glm::abs(points[i] - o.points[i]), glm::vec2(eps)))) return false;
    return true;
}

std::vector<glm::vec2> convexHull2D(std::vector<glm::vec2> pts, float weld) {
    std::sort(pts.begin(), pts.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<glm::vec2> unique;
    for (glm::vec2 p : pts) {
        bool dup = false;
        // The first point in sorted order wins; with a weld of 0.0025, a point 0.002 away from it
        // is dropped.
        for (glm::vec2 q : unique)
            if (glm::dot(p - q, p - q) < weld * weld) dup = true;
        if (!dup) unique.push_back(p);
    }
    if (unique.size() < 3) return {};
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    // Andrew's monotone chain; collinear points are dropped.
    std::vector<glm::vec2> hull(unique.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < unique.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], unique[i]) <= 0.f) --k;
        hull[k++] = unique[i];
    }
    // The way back builds the upper chain; t stops the popping from eating into the finished lower
    // chain.
    for (size_t i = unique.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], unique[i]) <= 0.f) --k;
        hull[k++] = unique[i];
    }
    // The last point pushed is the starting point again, so it is cut off.
    hull.resize(k - 1);
    if (hull.size() < 3) return {};
    float area = 0.f;
    for (size_t i = 0; i < hull.size(); ++i) {
        const glm::vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The shoelace sum is twice the area, hence the half; slivers smaller than a weld-sized square
    // are refused.
    if (area * 0.5f < weld * weld) return {};
    return hull;
}

}  // namespace engine
