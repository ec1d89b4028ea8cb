/*
 * Builds the triangle meshes for whole, 9-sliced and partly filled rectangles. Positions have y up
 * while v runs down from the top, so both addQuad() and uvOf() flip the vertical axis. The 9-slice
 * and the straight fills are made of addQuad() calls; the radial fill builds its own triangle fan.
 */
#include "engine/ui/image_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Maps a point to its share of the full rectangle, so a partial shape crops the texture instead of
// squeezing it. A side without length gives 0 rather than a division by zero.
glm::vec2 uvOf(const UiRect& r, const glm::vec2& p) {
    return {r.w > 0 ? (p.x - r.x) / r.w : 0.f, r.h > 0 ? 1.f - (p.y - r.y) / r.h : 0.f};
}

}  // namespace

// Corners go in clockwise from the top left. Indices are offset by the vertices already present,
// so quads can be appended to one mesh.
void ImageMesh::addQuad(const UiRect& r, const glm::vec4& uv) {
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({{r.x, r.y + r.h}, {uv.x, uv.y}});
    vertices.push_back({{r.x + r.w, r.y + r.h}, {uv.z, uv.y}});
    vertices.push_back({{r.x + r.w, r.y}, {uv.z, uv.w}});
    vertices.push_back({{r.x, r.y}, {uv.x, uv.w}});
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
}

// The absolute value makes winding irrelevant, but overlapping triangles are counted twice.
float ImageMesh::area() const {
    float a = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec2 p = vertices[static_cast<size_t>(indices[i])].pos;
        const glm::vec2 q = vertices[static_cast<size_t>(indices[i + 1])].pos;
        const glm::vec2 s = vertices[static_cast<size_t>(indices[i + 2])].pos;
        a += std::fabs((q.x - p.x) * (s.y - p.y) - (q.y - p.y) * (s.x - p.x)) * 0.5f;
    }
    return a;
}

ImageMesh slicedMesh(const UiRect& r, const glm::vec4& border, const glm::vec4& uvBorder) {
    float l = border.x, t = border.y, rr = border.z, b = border.w;
    // Borders of 30 and 30 in a width of 40 give k = 2/3, so each becomes 20 and the middle column
    // vanishes. The texture fractions stay unchanged, so the whole corner art is squeezed in.
    if (l + rr > r.w && l + rr > 0) {
        const float k = r.w / (l + rr);
        l *= k;
        rr *= k;
    }
    if (t + b > r.h && t + b > 0) {
        const float k = r.h / (t + b);
        t *= k;
        b *= k;
    }
    const float xs[4] = {r.x, r.x + l, r.x + r.w - rr, r.x + r.w};
    const float ys[4] = {r.y + r.h, r.y + r.h - t, r.y + b, r.y};  // top to bottom
    const float us[4] = {0.f, uvBorder.x, 1.f - uvBorder.z, 1.f};
    const float vs[4] = {0.f, uvBorder.y, 1.f - uvBorder.w, 1.f};
    ImageMesh m;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const UiRect cell{xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
            // Skips cells without area, such as the outer column of a zero border.
            if (cell.w <= 0 || cell.h <= 0) continue;
            m.addQuad(cell, {us[col], vs[row], us[col + 1], vs[row + 1]});
        }
    return m;
}

ImageMesh filledMesh(const UiRect& r, FillMethod method, float amount, int origin, bool clockwise) {
    ImageMesh m;
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0.f) return m;
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        UiRect part = r;
        if (method == FillMethod::Horizontal) {
            part.w = r.w * amount;
            // Filling from the right moves the left edge: width 200 at amount 0.25 leaves 50,
            // starting 150 in.
            if (origin == 1) part.x = r.x + r.w - part.w;
        } else {
            part.h = r.h * amount;
            if (origin == 1) part.y = r.y + r.h - part.h;
        }
        const glm::vec2 a = uvOf(r, {part.x, part.y + part.h}), b = uvOf(r, {part.x + part.w, part.y});
        m.addQuad(part, {a.x, a.y, b.x, b.y});
        return m;
    }
    // Radial: a fan from the centre through points on the rectangle's edge.
    // Angles are measured clockwise from "up", in radians.
    const glm::vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    const float hw = r.w * 0.5f, hh = r.h * 0.5f;
    if (hw <= 0 || hh <= 0) return m;
    const float startAngle = (origin == 0 ? 1.0f : origin == 1 ? 0.5f : origin == 2 ? 0.f : 1.5f) * kPi;
    const float dir = clockwise ? 1.f : -1.f;
    const float sweep = amount * 2.f * kPi;
    auto edgePoint = [&](float a) {
        const glm::vec2 d{std::sin(a), std::cos(a)};
        // Distance along the ray to the left or right side, with ty the same for top or bottom;
        // the nearer one is the edge. A ray parallel to a side gets a huge distance so it never
        // wins.
        const float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e30f;
        const float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    // The rectangle's corners, as angles relative to the start along the sweep.
    std::vector<float> cuts{0.f, sweep};
    for (glm::vec2 corner :
         {glm::vec2(hw, hh), glm::vec2(hw, -hh), glm::vec2(-hw, -hh), glm::vec2(-hw, hh)}) {
        float a = std::atan2(corner.x, corner.y);  // clockwise from up
        float rel = (a - startAngle) * dir;
        // The added two turns keep the value positive before fmod, which would otherwise keep a
        // negative sign.
        rel = std::fmod(rel + 4.f * kPi, 2.f * kPi);
        // Corners exactly at either end are left out, as the cuts already hold those angles. A
        // square filled half way clockwise from the top gets cuts at 0, 45, 135 and 180 degrees,
        // hence three triangles.
        if (rel > 0 && rel < sweep) cuts.push_back(rel);
    }
    std::sort(cuts.begin(), cuts.end());
    m.vertices.push_back({c, uvOf(r, c)});
    for (float rel : cuts) {
        const glm::vec2 p = edgePoint(startAngle + rel * dir);
        m.vertices.push_back({p, uvOf(r, p)});
    }
    // Neighbouring rim points join with the centre, vertex 0. The order of the sorted cuts
    // matters, or the triangles would overlap.
    for (int i = 1; i + 1 < static_cast<int>(m.vertices.size()); ++i) {
        m.indices.push_back(0);
        m.indices.push_back(i);
        m.indices.push_back(i + 1);
    }
    return m;
}

}  // namespace engine
