#pragma once
// The painting rule of the game's drawing canvases (the drying rack, and
// later the mortar and the constellation): a square RGBA texture painted
// with disc stamps, gaps between two finger samples filled by recursive
// midpoint subdivision, and outline check points that look along the
// diagonal through themselves.
//
// Texel coordinates here count from the bottom-left corner, as texture
// coordinates of a ray hit do (u to the right, v up); the texture itself
// stores rows from the top, so every access flips the row. Writes and reads
// outside the canvas follow its wrap mode (clamped to the edge, or repeated).
#include <glm/glm.hpp>

#include <vector>

#include "engine/render/writable_texture.h"

namespace tavelle::canvas {

// Sets one texel (bottom-left coordinates) without marking the texture changed.
void PutTexel(engine::WritableTexture& t, int x, int y, const glm::vec4& color);
// True unless all four channels of the texel are 0.
bool IsPainted(const engine::WritableTexture& t, int x, int y);

// Every brush cell (j, i), 0 <= i, j < brushSize, with
// (j - a)^2 + (i - a)^2 < (a - 0.5)^2, a = brushSize / 2, paints texel
// (x + j - a, y + i - a). Returns the number of texels written.
int StampDisc(engine::WritableTexture& t, int x, int y, int brushSize, const glm::vec4& color);
// Stamps discs between a and b (not at the two ends) until no two stamps
// are farther apart than brushSize / 4 texels. Returns the number of stamps.
int FillGap(engine::WritableTexture& t, glm::vec2 a, glm::vec2 b, int brushSize, const glm::vec4& color);

// A check point is hit when any texel ((int)px + d, (int)py + d) is painted,
// for d = 0, +-10, +-20, +-30, +-40.
bool PointHit(const engine::WritableTexture& t, glm::vec2 point);
int CountHits(const engine::WritableTexture& t, const std::vector<glm::vec2>& points);
// Strictly more than 80 % of the points are hit (a picture without points never passes).
bool EnoughHits(size_t pointCount, int hits);

}  // namespace tavelle::canvas
