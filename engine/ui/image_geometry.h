#pragma once
// The shapes an Image draws, as triangles in the element's local space
// with texture coordinates: a whole rectangle, a 9-slice, and partial fills
// (horizontal, vertical, radial) for bars and timers.
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/rect_transform.h"

namespace engine {

struct ImageVertex {
    glm::vec2 pos;  // local, y up
    glm::vec2 uv;   // v = 0 at the top of the texture
};

struct ImageMesh {
    std::vector<ImageVertex> vertices;
    std::vector<int> indices;                            // triangles
    void addQuad(const UiRect& r, const glm::vec4& uv);  // uv: u0, v0 (top), u1, v1 (bottom)
    // Area covered by the triangles (tests: fill amounts).
    float area() const;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// 9-slice: `border` left, top, right, bottom in local units; `uvBorder` the
// same as fractions of the texture. Borders wider than the rectangle shrink
// proportionally.
ImageMesh slicedMesh(const UiRect& r, const glm::vec4& border, const glm::vec4& uvBorder);

// The part of `r` shown at `amount` (0..1). origin: horizontal 0 left, 1 right;
// vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3 left.
// Radial fills sweep clockwise when `clockwise`.
ImageMesh filledMesh(const UiRect& r, FillMethod method, float amount, int origin, bool clockwise);

}  // namespace engine
